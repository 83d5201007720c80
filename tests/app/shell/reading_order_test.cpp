// Tab follows the reading order on the main screens, top to bottom and left to right, with the
// shipped quiz and a fresh documents folder.

#include <QTabBar>
#include <any>
#include <functional>
#include <ostream>

#include "app/shell/route_arguments.h"
#include "domain/content/quiz_keys.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/app/support/widget_probes.h"

namespace trainer {
namespace {

struct Page {
    const char* name;
    const char* location;
    std::function<std::any()> argument;
    // Brings up the part of the page to read, when it is not the first one shown.
    std::function<void(QWidget& page)> reveal = [](QWidget&) {};
};

std::ostream& operator<<(std::ostream& out, const Page& page) {
    return out << page.name;
}

class ReadingOrderTest : public testing::ScreenFixture,
                         public ::testing::WithParamInterface<Page> {};

TEST_P(ReadingOrderTest, TabFollowsTheReadingOrder) {
    host.resize(1000, 760);
    router.go("/quiz-dashboard", testing::shippedQuiz());
    settle();
    router.push(GetParam().location, GetParam().argument());
    settle();
    ASSERT_EQ(router.location(), GetParam().location);
    GetParam().reveal(*currentPage());
    settle();
    EXPECT_EQ(testing::tabOrderBreaks(*currentPage()).join("; ").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    MainScreens, ReadingOrderTest,
    ::testing::Values(
        Page{"Dashboard", "/quiz-dashboard", [] { return std::any(testing::shippedQuiz()); }},
        Page{"StartScreen", "/start-quiz", [] { return std::any(testing::shippedQuiz()); }},
        Page{"StartScreenExamTab", "/start-quiz", [] { return std::any(testing::shippedQuiz()); },
             [](QWidget& page) { page.findChild<QTabBar*>("startQuizTabs")->setCurrentIndex(1); }},
        Page{"Statistics", "/view_statistics", [] { return std::any(testing::shippedQuiz()); }},
        Page{"History", "/view_history", [] { return std::any(testing::shippedQuiz()); }},
        Page{"Leaderboard", "/leaderboard", [] { return std::any(testing::shippedQuiz()); }},
        Page{"Achievements", "/achievements", [] { return std::any(testing::shippedQuiz()); }},
        Page{"TrainingSettings", "/training-settings",
             [] { return std::any(dashboardKey(testing::shippedQuiz())); }},
        Page{"Settings", "/settings", [] { return std::any(); }},
        Page{"Feedback", "/feedback", [] { return std::any(); }},
        Page{"Help", "/help", [] { return std::any(std::string("dashboard")); }},
        Page{
            "OwnQuestions", "/edit-questions",
            [] {
                return std::any(RouteArguments{{"quizItem", dashboardKey(testing::shippedQuiz())}});
            }},
        Page{"SupportingDocuments", "/supporting-documents",
             [] {
                 return std::any(RouteArguments{{"quiz", testing::shippedQuiz()}});
             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
