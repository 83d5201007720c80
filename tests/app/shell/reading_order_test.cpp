// Tab follows the reading order on every page of the route table, top to bottom and left to right,
// a scrolling area takes a Tab stop only where it shows it, and Escape does what the page's back
// arrow does, with the shipped quiz and a fresh documents folder.

#include <QAbstractButton>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/run/run_routes.h"
#include "app/shell/app_router.h"
#include "app/shell/route_arguments.h"
#include "app/shell/route_pattern.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/contrast.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_keys.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/documents/document_paths.h"
#include "domain/training/quiz_parameters.h"
#include "domain/training/quiz_statistic_manager.h"
#include "state/quiz_manager_provider.h"
#include "state/quiz_statistic_provider.h"
#include "tests/app/support/recorded_runs.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/app/support/widget_probes.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

const std::string kQuizData = "assets/data/quizzes/quiz_data/NetworkingEssentials-en-";

class ReadingOrderTest;

struct Page {
    const char* name;
    const char* location;
    std::function<std::any(ReadingOrderTest&)> argument = [](ReadingOrderTest&) {
        return std::any(testing::shippedQuiz());
    };
    // Brings up the part of the page to read, when it is not the first one shown.
    std::function<void(QWidget& page)> reveal = [](QWidget&) {};
    // Where the page's back arrow leads, the page below unless told; none for a page without one.
    const char* back = "/quiz-dashboard";
    // The arrow asks first, and leads back once the question is confirmed.
    bool backAsks = false;
};

std::ostream& operator<<(std::ostream& out, const Page& page) {
    return out << page.name;
}

class ReadingOrderTest : public testing::ScreenFixture, public ::testing::WithParamInterface<Page> {
public:
    // The shipped quiz's learning engine over the fixture's documents folder.
    std::shared_ptr<QuizStatisticManager> statistics(const Quiz& quiz) {
        auto manager = std::make_shared<QuizStatisticManager>(
            quiz.questions, quiz.id, state.read(statisticsEnvironmentProvider).value());
        manager->initializeStatistics();
        return manager;
    }
    std::shared_ptr<QuizManager> quizManager() {
        return std::make_shared<QuizManager>(state.read(installedAssetsProvider).value(),
                                             AppConfig::instance());
    }
    // A run of the quiz's first three questions, kept in its history.
    QuizResult storedRun(const Quiz& quiz) {
        return testing::recordRun(quiz, {true, false, true}, *statistics(quiz), *clock);
    }
    // The welcome page stays until the test is done with it.
    void holdTheWelcome() { context.timings.welcomeDelay = std::chrono::hours(1); }

    // The page of the case pushed over the shipped quiz's dashboard.
    void openThePage() {
        host.resize(1000, 760);
        router.go("/quiz-dashboard", testing::shippedQuiz());
        settle();
        router.push(GetParam().location, GetParam().argument(*this));
        settle();
        ASSERT_EQ(router.location(), GetParam().location);
        ASSERT_NE(currentPage()->objectName(), "messagePage") << "the router could not build it";
    }
};

TEST_P(ReadingOrderTest, TabFollowsTheReadingOrder) {
    ASSERT_NO_FATAL_FAILURE(openThePage());
    GetParam().reveal(*currentPage());
    settle();
    EXPECT_EQ(testing::tabOrderBreaks(*currentPage()).join("; ").toStdString(), "");
}

// Escape does what the back arrow does, whatever holds the focus: it asks where the arrow asks,
// and then the page it leads to is shown.
TEST_P(ReadingOrderTest, EscapeDoesWhatTheBackArrowDoes) {
    ASSERT_NO_FATAL_FAILURE(openThePage());
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host, testing::kStateWaitMilliseconds));
    QTest::keyClick(host.windowHandle(), Qt::Key_Escape);
    settle();
    const Page& page = GetParam();
    if (page.backAsks) {
        auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
        ASSERT_NE(dialog, nullptr) << "Escape asks as the arrow does";
        EXPECT_EQ(router.location(), page.location) << "nothing happens before the answer";
        dialog->confirmButton()->click();
        settle();
    }
    EXPECT_EQ(router.location(), page.back ? page.back : page.location);
    EXPECT_TRUE(currentPage()->isVisible());
}

// The controls inside the area that Tab would visit, by name.
QStringList controlsTakingTab(const QScrollArea& area) {
    QStringList names;
    if (area.widget() == nullptr) {
        return names;
    }
    for (const QWidget* control : area.widget()->findChildren<QWidget*>()) {
        if (control->isVisible() && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus)) {
            names << (control->objectName().isEmpty() ? control->metaObject()->className()
                                                      : control->objectName());
        }
    }
    return names;
}

// A scrolling area takes a Tab stop of its own only where nothing inside it takes one (so that
// the keys that scroll reach it), and then it shows that it holds the focus.
TEST_P(ReadingOrderTest, AScrollingAreaTakesATabStopOnlyWithNoControlsInsideAndShowsIt) {
    ASSERT_NO_FATAL_FAILURE(openThePage());
    GetParam().reveal(*currentPage());
    settle();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host, testing::kStateWaitMilliseconds));
    for (QScrollArea* area : currentPage()->findChildren<QScrollArea*>()) {
        if (!area->isVisible() || !(area->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        SCOPED_TRACE(area->objectName().toStdString());
        const QStringList controls = controlsTakingTab(*area);
        if (!controls.isEmpty()) {
            ADD_FAILURE() << "a Tab stop of its own before " << controls.join(", ").toStdString();
            continue;
        }
        // Its left edge, which the content's margin keeps clear.
        const QRect edge(0, 0, 3, area->height());
        const QColor ground = area->grab().toImage().pixelColor(1, area->height() / 2);
        area->setFocus(Qt::TabFocusReason);
        settle();
        const QColor mark = testing::mostContrastingPixel(*area, ground, edge);
        EXPECT_GE(contrastRatio(mark, ground), kGraphicContrast)
            << "holding the focus, it shows " << mark.name().toStdString() << " on "
            << ground.name().toStdString();
    }
}

RouteArguments runOf(ReadingOrderTest& test) {
    const Quiz quiz = testing::shippedQuiz();
    std::vector<int> firstThree;
    for (std::size_t i = 0; i < 3; ++i) {
        firstThree.push_back(quiz.questions[i].id);
    }
    return {{"quiz", quiz},
            {"questionIds", firstThree},
            {"parameters", QuizParameters{}},
            {"mode", QuizMode::TRAINING},
            {"statisticManager", test.statistics(quiz)}};
}

const std::vector<Page> kPages{
    Page{.name = "Welcome",
         .location = "/",
         .argument =
             [](ReadingOrderTest& test) {
                 test.holdTheWelcome();
                 return std::any();
             },
         .back = nullptr},
    Page{.name = "Start",
         .location = "/start",
         .argument = [](ReadingOrderTest&) { return std::any(); },
         .back = nullptr},
    Page{.name = "Dashboard", .location = "/quiz-dashboard", .back = nullptr},
    Page{"Achievements", "/achievements"},
    Page{"Feedback", "/feedback", [](ReadingOrderTest&) { return std::any(); }},
    Page{"Help", "/help", [](ReadingOrderTest&) { return std::any(std::string("dashboard")); }},
    Page{"History", "/view_history"},
    Page{"Statistics", "/view_statistics"},
    Page{"Settings", "/settings", [](ReadingOrderTest&) { return std::any(); }},
    Page{"TrainingSettings", "/training-settings",
         [](ReadingOrderTest&) { return std::any(dashboardKey(testing::shippedQuiz())); }},
    Page{"Leaderboard", "/leaderboard"},
    Page{"SupportingDocuments", "/supporting-documents",
         [](ReadingOrderTest&) {
             return std::any(RouteArguments{{"quiz", testing::shippedQuiz()}});
         }},
    Page{"StudyGuide", "/html-document-viewer",
         [](ReadingOrderTest&) {
             return std::any(RouteArguments{{"title", std::string("Guide")},
                                            {"documentPath", kQuizData + "study-guide.html"}});
         }},
    Page{"BonusQuestions", "/order-quiz"},
    Page{"StartBonusQuestions", "/start-order-quiz"},
    Page{"MindMap", "/mindmap-viewer"},
    Page{"MindMapOutline", "/mindmap-viewer",
         [](ReadingOrderTest&) { return std::any(testing::shippedQuiz()); },
         [](QWidget& page) { page.findChild<QAbstractButton*>("outlineSwitch")->click(); }},
    Page{"List", "/dynamic-list",
         [](ReadingOrderTest&) {
             return std::any(RouteArguments{{"screenTitle", std::string("Ports")},
                                            {"csvAssetPath", kQuizData + "well-known-ports.csv"}});
         }},
    Page{"StartFlashcards", "/start-flashcards"},
    Page{"Flashcards", "/flashcards",
         [](ReadingOrderTest&) {
             return std::any(
                 RouteArguments{{"glossaryPath", glossaryPath(testing::shippedQuiz().name, "en")}});
         }},
    Page{"QuizSelection", "/quiz-selection",
         [](ReadingOrderTest&) {
             // Quizzes of one's own carry an edit button on their card.
             AppRouter::quizListManager()->createNewQuiz("Harbour Signals");
             AppRouter::quizListManager()->createNewQuiz("Knots");
             return std::any();
         }},
    Page{"OwnQuestions", "/edit-questions",
         [](ReadingOrderTest&) {
             return std::any(RouteArguments{{"quizItem", dashboardKey(testing::shippedQuiz())}});
         }},
    Page{"ImportQuestions", "/import-questions",
         [](ReadingOrderTest& test) {
             return std::any(RouteArguments{{"quiz", testing::shippedQuiz()},
                                            {"quizManager", test.quizManager()}});
         }},
    Page{"QuizSettings", "/edit-quiz/8", [](ReadingOrderTest&) { return std::any(); }},
    Page{"NewQuiz", "/edit-quiz", [](ReadingOrderTest&) { return std::any(); }},
    Page{"NewQuestion", "/edit-question",
         [](ReadingOrderTest&) {
             return std::any(RouteArguments{{"quizItem", dashboardKey(testing::shippedQuiz())}});
         }},
    Page{"ChangedQuestion", "/edit-question",
         [](ReadingOrderTest&) {
             const Quiz quiz = testing::shippedQuiz();
             return std::any(
                 RouteArguments{{"quizItem", dashboardKey(quiz)}, {"question", quiz.questions[0]}});
         }},
    Page{"StartScreen", "/start-quiz"},
    Page{"StartScreenExamTab", "/start-quiz",
         [](ReadingOrderTest&) { return std::any(testing::shippedQuiz()); },
         [](QWidget& page) { page.findChild<QTabBar*>("startQuizTabs")->setCurrentIndex(1); }},
    Page{.name = "Run",
         .location = "/quiz/8",
         .argument = [](ReadingOrderTest& test) { return std::any(runOf(test)); },
         .back = "/start-quiz",
         .backAsks = true},
    Page{"Explanation", "/explanation",
         [](ReadingOrderTest&) {
             const Quiz quiz = testing::shippedQuiz();
             return std::any(
                 ExplanationRouteArgument{quiz.explanations.front(), quiz.explanations.toVector()});
         }},
    Page{"Results", "/quiz-result",
         [](ReadingOrderTest& test) {
             const Quiz quiz = testing::shippedQuiz();
             return std::any(ResultsRouteArgument{quiz, test.storedRun(quiz), test.statistics(quiz),
                                                  "history"});
         }},
    Page{"ResultDetail", "/result-detail",
         [](ReadingOrderTest& test) {
             const Quiz quiz = testing::shippedQuiz();
             return std::any(
                 ResultDetailRouteArgument{quiz, test.storedRun(quiz).questionsInSession.front()});
         }},
};

INSTANTIATE_TEST_SUITE_P(EveryPage, ReadingOrderTest, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

using ReadingOrderPagesTest = testing::ScreenFixture;

// A page added to the route table is held as soon as it exists: the table above reads one
// location of every route.
TEST_F(ReadingOrderPagesTest, CoverEveryRoute) {
    for (const std::string& pattern : router.patterns()) {
        EXPECT_TRUE(std::any_of(kPages.begin(), kPages.end(),
                                [&pattern](const Page& page) {
                                    return matchRoute(pattern, page.location).has_value();
                                }))
            << "no page of the reading-order test stands at " << pattern;
    }
}

}  // namespace
}  // namespace trainer
