// The start screen over quizzes built in code: what the training tab promises for the available
// questions and the stored count, the exam tab's facts, how a start hands the run over, what
// stops a start, and the tab it shows again after an aborted run.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <ostream>

#include "app/run/quiz_screen.h"
#include "app/run/start_quiz_screen.h"
#include "app/run/training_mode_tab.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/category_progress_bar.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/primary_button.h"
#include "domain/achievements/achievement_manager.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_keys.h"
#include "domain/training/quiz_parameters_manager.h"
#include "domain/training/quiz_statistic_manager.h"
#include "state/quiz_statistic_provider.h"
#include "tests/app/run/run_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

// Stores parameters for a quiz, opens the start screen and reads back what it stored or handed
// over.
class StartQuizFixture : public testing::RunFixture {
protected:
    // Writes to the configured results folder with the fixture's clock; the start screen reads
    // them from there when it opens.
    void storeParameters(int quizId, const QuizParameters& parameters) {
        QuizParametersManager(AppConfig::instance().resultsPath(), clock)
            .saveParameters(quizId, parameters);
    }
    // Default parameters with only the session length changed.
    void storeQuestionCount(int quizId, int count) {
        QuizParameters parameters = QuizParametersManager::defaultParameters();
        parameters.questionsInSession = count;
        storeParameters(quizId, parameters);
    }
    // Provides an engine only when none is held, so tests such as the too-few-ids one can first
    // provide an engine over other questions.
    StartQuizScreen* openStart(const Quiz& quiz) {
        if (!statistics) {
            provideStatistics(quiz);
        }
        router.go("/start-quiz", quiz);
        settle();
        return qobject_cast<StartQuizScreen*>(currentPage());
    }
    // Finds the checkbox by "categoryCheck_" and the id. The ASSERT returns only from this helper.
    void check(int categoryId, bool checked) {
        auto* box = find<QCheckBox>(("categoryCheck_" + std::to_string(categoryId)).c_str());
        ASSERT_NE(box, nullptr);
        box->setChecked(checked);
        settle();
    }
    QPushButton* trainingStart() const { return find<QPushButton>("startTrainingPress"); }
    QPushButton* examStart() const { return find<QPushButton>("startExamPress"); }
    // Reads the unlocked achievements again from the results folder each time it is called.
    std::vector<AchievementType> unlocked(int quizId) const {
        return AchievementManager(quizId, documents.resultsPath(), *clock)
            .getUnlockedAchievements();
    }
    // Reads the RouteArguments that the start screen pushed with the current route.
    const RouteArguments& handedOver() const {
        return *std::any_cast<RouteArguments>(&router.currentArgument());
    }
};

// The shipped quiz's id gives the route "/quiz/8". The run takes 10 questions because that is the
// stored default count.
TEST_F(StartQuizFixture, TheShippedQuizGoesFromThePlayButtonIntoARun) {
    const Quiz quiz = testing::shippedQuiz();
    router.go("/quiz-dashboard", quiz);
    settle();
    click(find<QToolButton>("playButton"));
    settle();
    auto* screen = qobject_cast<StartQuizScreen*>(currentPage());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title().toStdString(), quiz.name);
    EXPECT_EQ(screen->availableQuestionCount(), static_cast<int>(quiz.questions.size()));
    EXPECT_EQ(screen->selectedCategoryIds().size(), quiz.categories.size());
    saveScreenshots("start-quiz");
    click(trainingStart());
    settle();
    ASSERT_NE(quizScreen(), nullptr);
    EXPECT_EQ(router.location(), "/quiz/8");
    EXPECT_EQ(quizScreen()->run()->questionIds().size(), 10u) << "the stored default count";
}

// One case over codeQuiz({3, 17}). `available` is the sum of the checked categories' sizes. The
// slider runs from 1 to the available count, or 1 when none are available, and holds the stored
// count up to that maximum. `promised`, the run's length, is never below 5. For example, stored 3
// with 20 available gives slider 3 but 5 promised, while stored 50 gives 20 and 20.
struct LimitCase {
    const char* name;
    int stored;
    std::vector<int> checkedCategories;  // of a quiz with 3 and 17 questions
    int available;
    int promised;
    int sliderMaximum;
    int sliderValue;

    friend void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }
};

class StartQuizLimits : public StartQuizFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StartQuizLimits, LabelSliderAndRunLengthFollowTheAvailableQuestions) {
    const LimitCase& c = GetParam();
    const Quiz quiz = testing::codeQuiz({3, 17});
    storeQuestionCount(quiz.id, c.stored);
    StartQuizScreen* screen = openStart(quiz);
    ASSERT_NE(screen, nullptr);
    // Each category is set to checked or unchecked so that the selection is exactly the case's
    // list.
    check(1, std::ranges::find(c.checkedCategories, 1) != c.checkedCategories.end());
    check(2, std::ranges::find(c.checkedCategories, 2) != c.checkedCategories.end());

    EXPECT_EQ(screen->availableQuestionCount(), c.available);
    EXPECT_EQ(trainingStart()->text(),
              QString("Start training (%1 of %2 questions)").arg(c.promised).arg(c.available));
    auto* slider = find<QSlider>("questionCountSlider");
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), c.sliderMaximum);
    EXPECT_EQ(slider->value(), c.sliderValue);
    EXPECT_EQ(find<QLabel>("questionCountValue")->text(), QString::number(c.sliderValue));
    // A start needs at least 5 available questions. The cases with 0 and 3 available end here,
    // with the button disabled.
    EXPECT_EQ(trainingStart()->isEnabled(), c.available >= 5);
    if (c.available < 5) {
        return;
    }
    click(trainingStart());
    settle();
    ASSERT_NE(quizScreen(), nullptr);
    EXPECT_EQ(quizScreen()->run()->questionIds().size(), static_cast<std::size_t>(c.promised));
    // The parameters handed to the run carry the promised length, not the stored count.
    EXPECT_EQ(std::any_cast<QuizParameters>(handedOver().at("parameters")).questionsInSession,
              c.promised);
}

INSTANTIATE_TEST_SUITE_P(
    AvailableAndStored, StartQuizLimits,
    ::testing::Values(LimitCase{"NothingChosenStored3", 3, {}, 0, 5, 1, 1},
                      LimitCase{"NothingChosenStored50", 50, {}, 0, 5, 1, 1},
                      LimitCase{"ThreeAvailableStored3", 3, {1}, 3, 5, 3, 3},
                      LimitCase{"ThreeAvailableStored50", 50, {1}, 3, 5, 3, 3},
                      LimitCase{"TwentyAvailableStored3", 3, {1, 2}, 20, 5, 20, 3},
                      LimitCase{"TwentyAvailableStored50", 50, {1, 2}, 20, 20, 20, 20}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts are written in parentheses. A description stays hidden until its toggle is clicked, and a
// second click hides it again.
TEST_F(StartQuizFixture, CategoryRowsShowTheirBarsCountsAndDescriptions) {
    const Quiz quiz = testing::codeQuiz({3, 17});
    openStart(quiz);
    EXPECT_EQ(find<QLabel>("categoryCount_1")->text(), "(3)");
    EXPECT_EQ(find<QLabel>("categoryCount_2")->text(), "(17)");
    EXPECT_NE(find<QWidget>("categoryBar_1")->findChild<CategoryProgressBar*>(), nullptr);
    auto* description = find<QLabel>("categoryDescription_2");
    EXPECT_FALSE(description->isVisible());
    click(find<QPushButton>("categoryToggle_2"));
    EXPECT_TRUE(description->isVisible());
    EXPECT_EQ(description->text(), "Flags and lights of group 2.");
    saveScreenshots("start-quiz-training");
    click(find<QPushButton>("categoryToggle_2"));
    EXPECT_FALSE(description->isVisible());
}

// The label follows each slider move at once. The stored count stays 10 at first and reaches 7
// only later, and the log shows one save, for the last value.
TEST_F(StartQuizFixture, SliderMovesShowAtOnceAndSaveTheLastValueOnce) {
    const Quiz quiz = testing::codeQuiz({3, 17});
    storeQuestionCount(quiz.id, 10);
    StartQuizScreen* screen = openStart(quiz);
    testing::LogCapture log;
    auto* slider = find<QSlider>("questionCountSlider");
    for (const int value : {11, 12, 13, 7}) {
        slider->setValue(value);
    }
    EXPECT_EQ(screen->questionsInSession(), 7);
    EXPECT_EQ(trainingStart()->text(), "Start training (7 of 20 questions)");
    const auto storedCount = [&] {
        return QuizParametersManager(documents.resultsPath(), clock)
            .loadParameters(quiz.id)
            .questionsInSession;
    };
    EXPECT_EQ(storedCount(), 10);
    // Polls until the stored count becomes 7. settle runs inside the poll so that queued work can
    // run.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            settle();
            return storedCount() == 7;
        },
        testing::kStateWaitMilliseconds));
    settle();
    const auto saves = std::ranges::count_if(log.lines(), [](const std::string& line) {
        return line.find("Parameters saved successfully.") != std::string::npos;
    });
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(trainingStart()->text(), "Start training (7 of 20 questions)");
}

// questionsInExam 0 is shown as "0", and each category shows its own exam count of 2. Category 1
// is unchecked, yet the exam still takes all 20 questions.
TEST_F(StartQuizFixture, ExamTabShowsTheExamAndStartsWithEveryCategory) {
    Quiz quiz = testing::codeQuiz({3, 17});
    quiz.questionsInExam = 0;
    openStart(quiz);
    check(1, false);
    find<QTabBar>("startQuizTabs")->setCurrentIndex(1);
    settle();
    EXPECT_EQ(find<QLabel>("examTimeValue")->text(), "60 minutes");
    EXPECT_EQ(find<QLabel>("examPassingScoreValue")->text(), "70.0%");
    EXPECT_EQ(find<QLabel>("examQuestionCountValue")->text(), "0");
    EXPECT_EQ(find<QLabel>("examCategoryCount_1")->text(), "2 questions");
    saveScreenshots("start-quiz-exam");
    // German writes a decimal comma with a space before the percent sign, and "Minuten".
    setLanguage("de");
    EXPECT_EQ(find<QLabel>("examPassingScoreValue")->text(), "70,0 %");
    EXPECT_EQ(find<QLabel>("examTimeValue")->text(), "60 Minuten");
    setLanguage("en");

    click(examStart());
    settle();
    ASSERT_NE(quizScreen(), nullptr);
    EXPECT_EQ(router.location(), "/quiz/41");
    const QuizRun& run = *quizScreen()->run();
    EXPECT_EQ(run.mode(), QuizMode::EXAM);
    EXPECT_EQ(run.questionIds().size(), 20u) << "all eligible questions of all categories";
    const QuizParameters& parameters = run.parameters();
    EXPECT_EQ(parameters.setName, "EXAM");
    EXPECT_FALSE(parameters.showCorrectOnSubmit);
    EXPECT_EQ(parameters.timeInMin, 60);
    EXPECT_EQ(parameters.percentageToPass, 70.0);
    EXPECT_EQ(parameters.currentStopCondition, StopCondition::ALL_ANSWERED);
    EXPECT_FALSE(parameters.usePriorityOrder);
    EXPECT_TRUE(parameters.questionPriorityOrder.empty());
    // The engine handed to the run is the very one the fixture provided.
    EXPECT_EQ(
        std::any_cast<std::shared_ptr<QuizStatisticManager>>(handedOver().at("statisticManager")),
        statistics);
}

// The first click makes the screen busy and disables its button. A second mouse click and a direct
// handleQuizStart still lead to one pushed screen, so the depth is 2.
TEST_F(StartQuizFixture, ADoublePressOpensOneQuizScreenAndUnlocksTheFirstStart) {
    const Quiz quiz = testing::codeQuiz({6});
    StartQuizScreen* screen = openStart(quiz);
    click(trainingStart());
    EXPECT_TRUE(screen->isStarting());
    EXPECT_FALSE(trainingStart()->isEnabled()) << "busy from the press until the push";
    QTest::mouseClick(trainingStart(), Qt::LeftButton);
    screen->handleQuizStart(QuizMode::TRAINING);
    settle();
    EXPECT_EQ(router.depth(), 2u);
    EXPECT_EQ(router.location(), "/quiz/41");
    EXPECT_EQ(unlocked(quiz.id), std::vector{AchievementType::firstQuizStarted});
    EXPECT_FALSE(screen->isStarting());
}

// A folder at the achievements file's path makes the unlock fail; the failure is logged and the
// start goes on.
TEST_F(StartQuizFixture, AFailedUnlockIsLoggedAndTheRunStillStarts) {
    const Quiz quiz = testing::codeQuiz({6});
    // A folder where the achievements file belongs: it can be neither read nor written.
    std::filesystem::create_directories(
        AchievementManager::achievementsFile(documents.resultsPath(), quiz.id));
    openStart(quiz);
    testing::LogCapture log;
    click(trainingStart());
    settle();
    EXPECT_TRUE(log.contains("Could not unlock firstQuizStarted"));
    EXPECT_EQ(router.location(), "/quiz/41");
}

// With categories of 3 and 6 and the second unchecked, 3 questions remain. handleQuizStart is
// called directly because the button is disabled. The dialog comes before any unlock, so nothing
// is unlocked, the depth stays 1 and the screen is no longer starting.
TEST_F(StartQuizFixture, PriorityOrderWithTooFewQuestionsShowsTheDialogBeforeAnyUnlock) {
    const Quiz quiz = testing::codeQuiz({3, 6});
    QuizParameters parameters = QuizParametersManager::defaultParameters();
    parameters.usePriorityOrder = true;
    storeParameters(quiz.id, parameters);
    StartQuizScreen* screen = openStart(quiz);
    check(2, false);
    EXPECT_FALSE(trainingStart()->isEnabled()) << "three questions cannot start a run";
    screen->handleQuizStart(QuizMode::TRAINING);
    settle();
    auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmDialogText")->text(),
              "A training run needs at least 5 questions, but only 3 are available. Choose more "
              "categories or other question priorities.");
    click(dialog->cancelButton());
    EXPECT_EQ(router.depth(), 1u);
    EXPECT_TRUE(unlocked(quiz.id).empty());
    EXPECT_FALSE(screen->isStarting());
}

// The engine knows only the first 4 questions, while the screen counts all 6. A priority-order
// start unlocks the first start and then shows the dialog. The dialog's text states the screen's
// count of 6.
TEST_F(StartQuizFixture, ASelectionOfFewerThanFiveIdsShowsTheDialogAfterTheUnlock) {
    const Quiz quiz = testing::codeQuiz({6});
    Quiz known = quiz;
    known.questions.resize(4);
    provideStatistics(known);
    QuizParameters parameters = QuizParametersManager::defaultParameters();
    parameters.usePriorityOrder = true;
    storeParameters(quiz.id, parameters);
    openStart(quiz);
    click(trainingStart());
    settle();
    auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Not enough questions");
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmDialogText")->text(),
              "A training run needs at least 5 questions, but only 6 are available. Choose more "
              "categories or other question priorities.");
    EXPECT_EQ(dialog->cancelButton()->text(), "OK");
    click(dialog->cancelButton());
    EXPECT_EQ(router.depth(), 1u);
    EXPECT_EQ(unlocked(quiz.id), std::vector{AchievementType::firstQuizStarted});
}

// The engine is made over a quiz with no questions, so an exam start finds none. The message is
// shown and the route stays on the start screen.
TEST_F(StartQuizFixture, AnExamWithoutEligibleQuestionsSaysSoAndStaysHere) {
    const Quiz quiz = testing::codeQuiz({6});
    provideStatistics(Quiz{.id = quiz.id, .name = quiz.name, .language = quiz.language});
    // Unlocked before, so no announcement stands in front of the message.
    AchievementManager(quiz.id, documents.resultsPath(), *clock)
        .unlockAchievement(AchievementType::firstQuizStarted);
    openStart(quiz);
    click(examStart());
    settle();
    EXPECT_EQ(router.location(), "/start-quiz");
    EXPECT_EQ(bottomMessages(), QStringList{"No questions are available for this run."});
}

// The statistics provider throws, and the loading stack shows its message after a fixed prefix.
TEST_F(StartQuizFixture, StatisticsThatFailToLoadShowOneLineOfError) {
    const Quiz quiz = testing::codeQuiz({6});
    state.overrideWith(quizStatisticManagerProvider(quizKey(quiz, 0, 0)),
                       [](Ref&) -> std::shared_ptr<QuizStatisticManager> {
                           throw std::runtime_error("statistics folder is gone");
                       });
    router.go("/start-quiz", quiz);
    settle();
    auto* body = find<LoadingStack>("startQuizBody");
    ASSERT_TRUE(body->showsError());
    EXPECT_EQ(body->errorText(), "Error loading the statistics: statistics folder is gone");
}

// Advanced settings pushes the settings route with the quiz's key as its argument. After popping
// back, the back button puts the dashboard in place of the start screen, so the depth is 1.
TEST_F(StartQuizFixture, BackGoesToTheDashboardAndAdvancedSettingsGetTheQuizKey) {
    const Quiz quiz = testing::codeQuiz({6});
    openStart(quiz);
    click(find<QPushButton>("advancedSettingsButton"));
    EXPECT_EQ(router.location(), "/training-settings");
    const auto* key = std::any_cast<QuizListItem>(&router.currentArgument());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(*key, quizKey(quiz, 0, 0));
    router.pop();
    settle();
    click(find<CustomAppBar>("customAppBar")->backButton());
    settle();
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(router.depth(), 1u) << "the dashboard replaces the start screen";
}

// The tab index a run is started from and the object name of that tab's start button.
struct StartedTab {
    const char* name;
    int tab;
    const char* startButton;

    friend void PrintTo(const StartedTab& c, std::ostream* out) { *out << c.name; }
};

class StartQuizAfterAbort : public StartQuizFixture,
                            public ::testing::WithParamInterface<StartedTab> {};

// The fresh start screen that takes an aborted run's place is on the tab the run was started from.
TEST_P(StartQuizAfterAbort, ShowsTheTabTheRunWasStartedFrom) {
    // The run is aborted through the back button and the confirm dialog, which leads to a fresh
    // start screen.
    const Quiz quiz = testing::codeQuiz({6});
    openStart(quiz);
    find<QTabBar>("startQuizTabs")->setCurrentIndex(GetParam().tab);
    settle();
    click(find<QPushButton>(GetParam().startButton));
    settle();
    ASSERT_NE(quizScreen(), nullptr);
    click(find<CustomAppBar>("customAppBar")->backButton());
    auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr);
    click(dialog->confirmButton());
    settle();
    ASSERT_EQ(router.location(), "/start-quiz");
    EXPECT_EQ(find<QTabBar>("startQuizTabs")->currentIndex(), GetParam().tab);
    EXPECT_TRUE(find<QPushButton>(GetParam().startButton)->isVisible());
    saveScreenshots(QString("start-quiz-after-aborted-%1").arg(GetParam().name).toLower());
}

// Training is tab 0 and Exam is tab 1; each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Tabs, StartQuizAfterAbort,
                         ::testing::Values(StartedTab{"Training", 0, "startTrainingPress"},
                                           StartedTab{"Exam", 1, "startExamPress"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
