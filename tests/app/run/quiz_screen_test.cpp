// The quiz screen driven for real: runs answered through the answer cards and submit up to the
// result dialog and their records on disk, the stop conditions, the countdown, review marks, the
// drawer, the exit dialog, and the freeze once the end began.

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <sstream>

#include "app/dashboard/dashboard_screen.h"
#include "app/run/answer_card.h"
#include "app/run/question_feedback_dialog.h"
#include "app/run/quiz_navigation_drawer.h"
#include "app/run/quiz_screen.h"
#include "app/run/run_colors.h"
#include "app/run/run_result_dialog.h"
#include "app/shell/app_theme.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/bottom_message.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/status_colors.h"
#include "domain/achievements/achievement_manager.h"
#include "domain/config/app_config.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/session_manager.h"
#include "state/quiz_statistic_provider.h"
#include "tests/app/run/run_fixture.h"
#include "tests/app/support/recorded_runs.h"
#include "tests/support/log_capture.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using namespace std::chrono_literals;

// Tests drive the real quiz screen through the run fixture's router, clicks and settle steps, from
// the start screen or from openRun, then check what the screen shows and what reached disk. The
// helpers read the outcome back: stored sessions come from a fresh SessionManager, statistics from
// a fresh engine over the stored files, and dialog text from labels found by object name.
// contentOf reads a file byte for byte, so a test can prove a file did not change. Timed tests
// move the run forward one tick at a time with advance. The tests cover completion, aborts,
// timeouts and the freeze once the end began.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

class QuizScreenTest : public testing::RunFixture {
protected:
    // A new manager over the results folder returns what was written to disk, not what the running
    // screen holds in memory.
    std::vector<QuizResult> storedSessions(int quizId) const {
        return SessionManager(QuizMode::TRAINING, quizId, documents.resultsPath(), *clock,
                              *monotonicClock)
            .loadSessions();
    }
    // The statistics as a fresh engine reads them from the files.
    StatisticMap storedStatistics(const Quiz& quiz) {
        // The engine takes its environment from the statistics provider in the fixture's state, so
        // it reads the same folder the screen wrote to.
        QuizStatisticManager engine(quiz.questions, quiz.id,
                                    state.read(statisticsEnvironmentProvider).value());
        engine.initializeStatistics();
        return engine.statistics();
    }
    // Builds the per-quiz statistics file name, quiz_<id>_questions.json, in the results folder.
    std::filesystem::path statisticsFile(int quizId) const {
        return documents.resultsPath() / ("quiz_" + std::to_string(quizId) + "_questions.json");
    }
    QString dialogLine(const char* name) const {
        return resultDialog()->findChild<QLabel*>(name)->text();
    }
    // Score lines are widgets named per line, and each one holds its value in a child label called
    // scoreLineValue.
    QString scoreValue(const char* line) const {
        return resultDialog()
            ->findChild<QWidget*>(line)
            ->findChild<QLabel*>("scoreLineValue")
            ->text();
    }
    // Answer cards are named by answer id, not by position, so a card can be found again after the
    // answers are laid out anew.
    AnswerCard* card(int answerId) const {
        return find<AnswerCard>(("answerCard_" + std::to_string(answerId)).c_str());
    }
    // Exam parameters with a pass mark of 70 percent. With zero minutes the countdown label stays
    // hidden, as the review-mark test shows.
    QuizParameters exam(int minutes) const {
        QuizParameters parameters = testing::trainingParameters(StopCondition::ALL_ANSWERED, false);
        parameters.timeInMin = minutes;
        parameters.percentageToPass = 70.0;
        return parameters;
    }

    Quiz quiz = testing::codeQuiz({3, 17});
};

// Runs the whole way from the start screen: the slider picks five questions, training starts, and
// the five answers give 3 correct, which is 60 percent. The session, per-question history, score
// and all-time leaderboard entry are then checked against each other.
TEST_F(QuizScreenTest, ATrainingRunOfFiveIsAnsweredOnTheCardsAndRecordedEverywhere) {
    provideStatistics(quiz);
    // Unlocked before, so no announcement covers the pictures.
    AchievementManager(quiz.id, documents.resultsPath(), *clock)
        .unlockAchievement(AchievementType::firstQuizStarted);
    router.go("/start-quiz", quiz);
    settle();
    find<QSlider>("questionCountSlider")->setValue(5);
    click(find<QPushButton>("startTrainingPress"));
    settle();
    ASSERT_NE(quizScreen(), nullptr);
    const std::vector<int> ids = quizScreen()->run()->questionIds();
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "Training");

    const std::vector<bool> answers{true, false, true, true, false};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(quizScreen()->run()->currentQuestion().id, ids[i]);
        chooseAnswers(answers[i]);
        // Before the submit, only the chosen card shows as selected. After it, the reveal marks
        // card 1 correct and card 2 wrong, but card 2 only if it was the one chosen.
        EXPECT_EQ(card(answers[i] ? 1 : 2)->look(), AnswerLook::selected);
        submit();
        EXPECT_EQ(card(1)->look(), AnswerLook::revealedCorrect);
        EXPECT_EQ(card(2)->look(), answers[i] ? AnswerLook::plain : AnswerLook::revealedWrong);
        if (i == 1) {
            saveScreenshots("quiz-question-revealed");
        }
        // Next after the fifth question ends the run, so the result dialog is up when the loop
        // finishes.
        click(find<IconButton>("nextButton"));
        settle();
    }

    RunResultDialog* dialog = resultDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialogLine("correctOutOf"),
              "Correct: 3 of 5 answered (60%) · Questions in the run: 5");
    saveDialogScreenshots(dialog, "quiz-result-dialog");

    const std::vector<QuizResult> sessions = storedSessions(quiz.id);
    ASSERT_EQ(sessions.size(), 1u);
    const QuizResult& stored = sessions.front();
    EXPECT_EQ(stored.mode, QuizMode::TRAINING);
    EXPECT_EQ(stored.correctCount, 3);
    EXPECT_EQ(stored.answeredCount, 5);
    EXPECT_EQ(stored.totalQuestionsInSession, 5);
    EXPECT_TRUE(stored.wasCompleted);
    ASSERT_EQ(stored.questionsInSession.size(), 5u);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(stored.questionsInSession[i].questionId, ids[i]);
        EXPECT_EQ(stored.questionsInSession[i].answeredCorrectly, answers[i]);
    }
    ASSERT_TRUE(stored.quizScore.has_value());
    EXPECT_EQ(scoreValue("baseScore"), "+30");
    EXPECT_EQ(dialogLine("totalScore"), QString::number(stored.quizScore->total()));

    const StatisticMap statistics = storedStatistics(quiz);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const QuestionStatistic* statistic = statistics.find(ids[i]);
        ASSERT_NE(statistic, nullptr);
        // Each question's history holds exactly one letter for this run: C when it was answered
        // right, W when wrong.
        EXPECT_EQ(statistic->questionAnswerHistory, answers[i] ? "C" : "W");
    }
    // The leaderboard is read from disk by a fresh manager, and its single entry must carry the
    // same total as the stored session.
    const auto board = LeaderboardManager(quiz.id, documents.resultsPath(), *clock)
                           .getLeaderboard("allTime")
                           .entries;
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board.front().totalScore, stored.quizScore->total());
    EXPECT_EQ(board.front().baseScore, 30);
}

// A single question under ALL_CORRECT with reveal on comes back after the wrong answer. No dialog
// opens, all four cards are plain and pressable again, and submit stays off until something is
// chosen.
TEST_F(QuizScreenTest, AllCorrectShowsAWrongQuestionAgainWithItsSelectionCleared) {
    openRun(quiz, {101}, testing::trainingParameters(StopCondition::ALL_CORRECT, true));
    answer(false);
    ASSERT_EQ(resultDialog(), nullptr);
    EXPECT_EQ(quizScreen()->run()->currentQuestion().id, 101);
    EXPECT_FALSE(quizScreen()->run()->isSubmitted());
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(card(id)->look(), AnswerLook::plain) << id;
        EXPECT_TRUE(card(id)->takesPresses()) << id;
    }
    EXPECT_FALSE(find<IconButton>("submitButton")->isEnabled());
    answer(true);
    ASSERT_NE(resultDialog(), nullptr);
    EXPECT_EQ(dialogLine("correctOutOf"),
              "Correct: 1 of 1 answered (100%) · Questions in the run: 1");
}

// With three questions, the wrong second answer ends the run on submit. The dialog counts 2
// answered against 3 in the run.
TEST_F(QuizScreenTest, FirstWrongWithTheRevealOnEndsAtOnce) {
    openRun(quiz, {101, 102, 103}, testing::trainingParameters(StopCondition::FIRST_WRONG, true));
    answer(true);
    chooseAnswers(false);
    submit();
    ASSERT_NE(resultDialog(), nullptr) << "no Next press needed";
    EXPECT_EQ(dialogLine("correctOutOf"),
              "Correct: 1 of 2 answered (50%) · Questions in the run: 3");
}

// The one-minute exam starts at 01:00. After 29 ticks it reads 00:31, still not red; the 30th tick
// shows 00:30 in red. After all 60 ticks the label reads 00:00, but the countdown is still running
// and no dialog is open. Only the 61st tick ends the run, so the stored timeNeeded is 61 against
// 60 available.
TEST_F(QuizScreenTest, ATimedExamCountsDownTurnsRedAndEndsOneTickAfterZero) {
    openRun(quiz, {101, 102, 103, 104}, exam(1), QuizMode::EXAM);
    auto* countdown = find<QLabel>("countdownLabel");
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "Exam");
    EXPECT_EQ(countdown->text(), "01:00");
    answer(true);
    const QString red = QColor::fromRgba(0xFFF44336).name();
    for (int second = 1; second <= 29; ++second) {
        advance(1s);
    }
    EXPECT_EQ(countdown->text(), "00:31");
    EXPECT_FALSE(countdown->styleSheet().contains(red));
    advance(1s);
    EXPECT_EQ(countdown->text(), "00:30");
    EXPECT_TRUE(countdown->styleSheet().contains(red));
    for (int second = 31; second <= 60; ++second) {
        advance(1s);
    }
    EXPECT_EQ(countdown->text(), "00:00");
    EXPECT_TRUE(quizScreen()->isCountdownRunning());
    EXPECT_EQ(resultDialog(), nullptr);
    advance(1s);
    EXPECT_FALSE(quizScreen()->isCountdownRunning());
    ASSERT_NE(resultDialog(), nullptr);
    EXPECT_EQ(dialogLine("correctOutOf"),
              "Correct: 1 of 1 answered (100%) · Questions in the run: 4");
    EXPECT_EQ(dialogLine("passBannerText"), "Not passed: the pass mark is 70.0%");
    const auto sessions = storedSessions(quiz.id);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions.front().timeNeeded, 61);
    EXPECT_EQ(sessions.front().timeAvailable, 60);
}

TEST_F(QuizScreenTest, AnswersTappedAfterTheTimeRanOutChangeNothing) {
    openRun(quiz, {101, 102, 103, 104}, exam(1), QuizMode::EXAM);
    QuizScreen* screen = quizScreen();
    answer(true);
    // Both clocks move past the limit and a single tick is forced, so the run is ending before the
    // result dialog has appeared.
    clock->advance(61s);
    monotonicClock->advance(61s);
    screen->tick();
    ASSERT_TRUE(screen->run()->isEnding());
    // Each input path, the card press, the handlers and the jump, is tried during the end. The
    // current question 102 keeps no selection and no mark, and only 101's result is stored.
    QTest::mouseClick(card(1), Qt::LeftButton);
    screen->handleAnswerSelection(1);
    screen->handleSubmit();
    screen->handleMarkForReview();
    screen->handleFavoriteToggle();
    screen->jumpTo(0);
    EXPECT_TRUE(screen->run()->selection(102).empty());
    EXPECT_EQ(screen->run()->currentQuestion().id, 102);
    EXPECT_FALSE(screen->run()->isMarkedForReview(102));
    settle();
    ASSERT_NE(resultDialog(), nullptr);
    EXPECT_EQ(dialogLine("correctOutOf"),
              "Correct: 1 of 1 answered (100%) · Questions in the run: 4");
    ASSERT_EQ(storedSessions(quiz.id).size(), 1u);
    EXPECT_EQ(storedSessions(quiz.id).front().questionsInSession.size(), 1u);
}

TEST_F(QuizScreenTest, AnAbortDuringTheEndLeavesAtOnceAndTheRunIsStillRecorded) {
    // The start screen is pushed first, so leaving the run has a page to return to.
    router.go("/start-quiz", quiz);
    openRun(quiz, {101, 102}, exam(1), QuizMode::EXAM);
    QuizScreen* screen = quizScreen();
    answer(true);
    clock->advance(61s);
    monotonicClock->advance(61s);
    screen->tick();
    // Confirming the exit while the end is under way leaves at once, without the result dialog.
    // The run that had already begun to end is still stored, with 101 marked correct in the
    // statistics.
    screen->askToLeave();
    click(openDialog<ConfirmDialog>("confirmDialog")->confirmButton());
    EXPECT_EQ(router.location(), "/start-quiz");
    settle();
    EXPECT_EQ(resultDialog(), nullptr);
    ASSERT_EQ(storedSessions(quiz.id).size(), 1u);
    EXPECT_EQ(storedStatistics(quiz).find(101)->questionAnswerHistory, "C");
}

TEST_F(QuizScreenTest, TimeRunningOutClosesTheExitDialogBeforeTheResultDialogOpens) {
    openRun(quiz, {101, 102}, exam(1), QuizMode::EXAM);
    answer(true);
    click(find<CustomAppBar>("customAppBar")->backButton());
    ASSERT_NE(openDialog<ConfirmDialog>("confirmDialog"), nullptr);
    // Sixty-one ticks, from 0 to 60, run the one-minute exam out while the exit dialog is still
    // open.
    for (int second = 0; second <= 60; ++second) {
        advance(1s);
    }
    ASSERT_NE(resultDialog(), nullptr);
    EXPECT_EQ(openDialog<ConfirmDialog>("confirmDialog"), nullptr)
        << "the run is saved: nothing may say it is not";

    // Leaving through the result dialog must not bring the exit dialog back. It also stores the
    // session only once.
    click(resultDialog()->dashboardButton());
    settle();
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(openDialog<ConfirmDialog>("confirmDialog"), nullptr);
    EXPECT_EQ(storedSessions(quiz.id).size(), 1u);
}

TEST_F(QuizScreenTest, NextOnAPageNoLongerShownEndsNothingAndSaysSo) {
    openRun(quiz, {101}, testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
    QuizScreen* screen = quizScreen();
    chooseAnswers(true);
    submit();
    // Pushing the settings page puts the run screen out of view. Next then finds no open question
    // but ends nothing, and it logs why.
    router.push("/settings");
    settle();
    {
        const testing::LogCapture logs;
        screen->handleNext();
        settle();
        EXPECT_TRUE(logs.contains(
            "goToNextQuestion: No unanswered questions found, but context was not mounted."));
    }
    EXPECT_FALSE(screen->run()->isEnding());
    EXPECT_EQ(resultDialog(), nullptr);
    EXPECT_TRUE(storedSessions(quiz.id).empty());

    // Once the run page is on top again, the same Next ends the run normally.
    router.pop();
    settle();
    click(find<IconButton>("nextButton"));
    settle();
    EXPECT_NE(resultDialog(), nullptr) << "back on the page, Next ends the run";
}

TEST_F(QuizScreenTest, ARunThatTimesOutUnansweredShowsNothingScoredAndStoresNoSession) {
    openRun(quiz, {101, 102}, exam(1), QuizMode::EXAM);
    // Sixty-two ticks run the exam out with nothing answered. The dialog shows 0 of 0 and a total
    // of 0, and no session is stored. The statistics file exists all the same.
    for (int second = 0; second <= 61; ++second) {
        advance(1s);
    }
    ASSERT_NE(resultDialog(), nullptr);
    EXPECT_EQ(dialogLine("correctOutOf"),
              "Correct: 0 of 0 answered (0%) · Questions in the run: 2");
    EXPECT_EQ(dialogLine("totalScore"), "0");
    EXPECT_EQ(dialogLine("passBannerText"), "Not passed: the pass mark is 70.0%");
    EXPECT_TRUE(storedSessions(quiz.id).empty());
    EXPECT_TRUE(std::filesystem::exists(statisticsFile(quiz.id)));
}

TEST_F(QuizScreenTest, MarkingTheLastOpenExamQuestionEndsTheRun) {
    // exam(0) gives no time limit, so the countdown is hidden. 101 is answered and 102 is flagged,
    // which leaves no open question and ends the run. The flagged question counts as answered, 1
    // of 2, and is stored with markedReview set.
    openRun(quiz, {101, 102}, exam(0), QuizMode::EXAM);
    EXPECT_FALSE(find<QLabel>("countdownLabel")->isVisible());
    answer(true);
    auto* flag = find<IconButton>("reviewFlagButton");
    ASSERT_TRUE(flag->isVisible());
    EXPECT_EQ(flag->toolTip(), "Mark for review");
    click(flag);
    settle();
    ASSERT_NE(resultDialog(), nullptr);
    EXPECT_EQ(dialogLine("correctOutOf"),
              "Correct: 1 of 2 answered (50%) · Questions in the run: 2");
    const auto sessions = storedSessions(quiz.id);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_TRUE(sessions.front().questionsInSession.back().markedReview);
}

TEST_F(QuizScreenTest, AbortFromTheExitDialogStoresNothingAndReturnsToTheStartScreen) {
    provideStatistics(quiz);
    router.go("/start-quiz", quiz);
    settle();
    // Saving first makes the statistics file exist, so its bytes can be compared after the abort.
    statistics->saveQuestionStatistic();
    const std::string before = contentOf(statisticsFile(quiz.id));
    openRun(quiz, {101, 102, 103}, testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    answer(true);

    click(find<CustomAppBar>("customAppBar")->backButton());
    auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("confirmDialogText")->text(),
              "Answered so far: 1 of 3. If you leave now, this run is not saved.");
    // Cancel keeps the run on its route, /quiz/41, built from the quiz id.
    click(dialog->cancelButton());
    settle();
    EXPECT_EQ(router.location(), "/quiz/41") << "continue keeps the run";

    click(find<CustomAppBar>("customAppBar")->backButton());
    // Confirming the exit returns to a single start screen. It leaves no session, the same
    // statistics bytes and no all-time leaderboard file.
    click(openDialog<ConfirmDialog>("confirmDialog")->confirmButton());
    settle();
    EXPECT_EQ(router.location(), "/start-quiz");
    EXPECT_EQ(router.depth(), 1u) << "one fresh start screen";
    EXPECT_TRUE(storedSessions(quiz.id).empty());
    EXPECT_EQ(contentOf(statisticsFile(quiz.id)), before);
    EXPECT_FALSE(
        std::filesystem::exists(documents.resultsPath() / "leaderboards" / "quiz_41_allTime.json"));
}

// In an exam the drawer labels questions 1 to 6. Here 101 is answered, 102 flagged and 103
// current.
TEST_F(QuizScreenTest, TheDrawerShowsEveryQuestionAndJumpsBackToAnAnsweredOne) {
    openRun(quiz, {101, 102, 103, 104, 105, 106}, exam(0), QuizMode::EXAM);
    answer(true);
    click(find<IconButton>("reviewFlagButton"));
    settle();
    click(find<IconButton>("drawerButton"));
    auto* drawer = find<QuizNavigationDrawer>("quizNavigationDrawer");
    ASSERT_TRUE(drawer->isOpen());
    const QuizRun& run = *quizScreen()->run();
    const ThemeData& theme = AppTheme::current();
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(drawer->buttonAt(i)->text(), QString::number(i + 1));
    }
    EXPECT_EQ(drawer->buttonAt(0)->toolTip(), "Question 1");
    // The drawer colours follow each question's state: primaryContainer for the answered one,
    // orange at 0.7 for the flagged one, primary at 0.3 for the current one and surfaceVariant for
    // an untouched one.
    EXPECT_EQ(QuizNavigationDrawer::buttonColor(run, 0, theme), primaryContainer(theme));
    QColor marked = runColors::orange;
    marked.setAlphaF(0.7f);
    EXPECT_EQ(QuizNavigationDrawer::buttonColor(run, 1, theme), marked);
    QColor current = theme.colors.primary;
    current.setAlphaF(0.3f);
    EXPECT_EQ(QuizNavigationDrawer::buttonColor(run, 2, theme), current);
    EXPECT_EQ(QuizNavigationDrawer::buttonColor(run, 3, theme), surfaceVariant(theme));
    // A QRect's bottom is its top plus height minus one. So an 8-pixel gap between rows puts
    // button 5, the first of the second row, at the first button's bottom plus 9.
    EXPECT_EQ(drawer->buttonAt(5)->geometry().top(), drawer->buttonAt(0)->geometry().bottom() + 9)
        << "five to a row, 8 apart";
    saveScreenshots("quiz-drawer");

    // Jumping back closes the drawer. The answered exam question shows its choice as
    // submittedSelected, takes no presses, offers the favourite button and hides the review flag.
    click(drawer->buttonAt(0));
    settle();
    EXPECT_FALSE(drawer->isOpen());
    EXPECT_EQ(quizScreen()->run()->currentIndex(), 0u);
    EXPECT_EQ(card(1)->look(), AnswerLook::submittedSelected) << "flat, in blue, no reveal";
    EXPECT_FALSE(card(1)->takesPresses());
    EXPECT_TRUE(find<IconButton>("favoriteButton")->isVisible());
    EXPECT_FALSE(find<IconButton>("reviewFlagButton")->isVisible());
}

TEST_F(QuizScreenTest, TrainingDrawerAppearsOnceSubmittedAndNamesTheQuestionIds) {
    // In training the drawer button appears only after a submit. Its buttons carry the question
    // ids in run order rather than 1 and 2.
    openRun(quiz, {104, 101}, testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
    EXPECT_FALSE(find<IconButton>("drawerButton")->isVisible());
    chooseAnswers(false);
    submit();
    EXPECT_TRUE(find<IconButton>("drawerButton")->isVisible());
    click(find<IconButton>("drawerButton"));
    auto* drawer = find<QuizNavigationDrawer>("quizNavigationDrawer");
    EXPECT_EQ(drawer->buttonAt(0)->text(), "104");
    EXPECT_EQ(drawer->buttonAt(1)->text(), "101");
    QColor wrong = statusColors::wrong;
    wrong.setAlphaF(0.7f);
    // After jumping to 101, the wrongly answered 104 at index 0 shows the wrong colour at 0.7.
    click(drawer->buttonAt(1));
    settle();
    EXPECT_EQ(QuizNavigationDrawer::buttonColor(*quizScreen()->run(), 0, AppTheme::current()),
              wrong);
}

TEST_F(QuizScreenTest, ReturningToAQuestionKeepsItsSelectionWithTheAnswersLaidOutAnew) {
    openRun(quiz, {101, 102}, exam(0), QuizMode::EXAM);
    // Choosing card 2 and flagging the question moves on. Jumping back rebuilds the cards as new
    // objects, yet card 2 is still shown as selected and the flag shows its marked tooltip.
    chooseAnswers(false);
    AnswerCard* before = card(2);
    click(find<IconButton>("reviewFlagButton"));
    settle();
    quizScreen()->jumpTo(0);
    settle();
    EXPECT_NE(card(2), before) << "new cards in a new order";
    EXPECT_EQ(card(2)->look(), AnswerLook::selected);
    EXPECT_EQ(find<IconButton>("reviewFlagButton")->toolTip(), "Marked for review");
}

TEST_F(QuizScreenTest, TheHistoryMarkShowsHowTheQuestionStoodBeforeTheRun) {
    provideStatistics(quiz);
    // One earlier recorded run leaves 101 wrong, and it is also marked favourite, before this run
    // opens.
    testing::recordRun(quiz, {false}, *statistics, *clock);
    statistics->markFavorite(101, true);
    openRun(quiz, {101, 102}, testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
    auto* favourite = find<IconButton>("historyFavoriteMark");
    auto* status = find<IconButton>("historyStatusMark");
    EXPECT_TRUE(favourite->isVisible());
    EXPECT_EQ(favourite->toolTip(), "Favourite question");
    EXPECT_EQ(status->toolTip(), "Question status: wrong");
    chooseAnswers(true);
    submit();
    // The status mark keeps showing the state from before the run until the run ends. The next
    // question, 102, has no history, so it shows as new and not favourite.
    EXPECT_EQ(status->toolTip(), "Question status: wrong") << "the run is applied at its end";
    click(find<IconButton>("nextButton"));
    settle();
    EXPECT_FALSE(favourite->isVisible());
    EXPECT_EQ(status->toolTip(), "Question status: new");
}

TEST_F(QuizScreenTest, TheExplanationButtonOpensTheExplanationOrThePlaceholder) {
    // 101 points at explanation 7, which exists, and 102 at 99, which does not. 103 keeps
    // explanation id 0, so its button stays hidden.
    quiz.explanations = {{.id = 7, .name = "Flag signals", .text = "Flags speak by colour."}};
    quiz.questions.edit(0).explanationId = 7;
    quiz.questions.edit(1).explanationId = 99;
    openRun(quiz, {101, 102, 103}, testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
    answer(true);
    chooseAnswers(true);
    submit();
    // 102's missing explanation opens the explanation page with a placeholder of id 0. The route
    // argument is a tuple of the shown explanation and the full list.
    click(find<IconButton>("explanationButton"));
    using Record = std::tuple<Explanation, std::vector<Explanation>>;
    EXPECT_EQ(router.location(), "/explanation");
    const Explanation placeholder = std::get<0>(*std::any_cast<Record>(&router.currentArgument()));
    EXPECT_EQ(placeholder.id, 0);
    EXPECT_EQ(placeholder.text, "No explanation available");
    router.pop();
    settle();
    // Back on 101, the page gets explanation 7 together with all of the quiz's explanations.
    quizScreen()->jumpTo(0);
    settle();
    click(find<IconButton>("explanationButton"));
    const auto& [shown, all] = *std::any_cast<Record>(&router.currentArgument());
    EXPECT_EQ(shown.name, "Flag signals");
    EXPECT_EQ(all, quiz.explanations);
    router.pop();
    settle();
    quizScreen()->jumpTo(1);
    click(find<IconButton>("nextButton"));
    settle();
    chooseAnswers(true);
    submit();
    EXPECT_FALSE(find<IconButton>("explanationButton")->isVisible()) << "explanation id 0";
}

TEST_F(QuizScreenTest, FeedbackOnASubmittedQuestionOpensTheReportAndTheRunGoesOn) {
    openRun(quiz, {101, 102}, testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
    // The feedback button stays hidden until the question is submitted. Closing the report leaves
    // the run where it was, so Next still reaches 102.
    EXPECT_FALSE(find<IconButton>("questionFeedbackButton")->isVisible());
    chooseAnswers(true);
    submit();
    click(find<IconButton>("questionFeedbackButton"));
    auto* report = openDialog<QuestionFeedbackDialog>("questionFeedbackDialog");
    ASSERT_NE(report, nullptr);
    report->close();
    settle();
    click(find<IconButton>("nextButton"));
    settle();
    EXPECT_EQ(quizScreen()->run()->currentQuestion().id, 102);
}

// The answerless 101 can be submitted at once. It is stored as wrong, so only 102 counts toward
// the correct total of 1.
TEST_F(QuizScreenTest, AQuestionWithoutAnswersIsSubmittedEmptyAndRecordedWrong) {
    quiz.questions.edit(0).answers.clear();
    openRun(quiz, {101, 102}, testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    EXPECT_TRUE(find<IconButton>("submitButton")->isEnabled());
    submit();
    answer(true);
    ASSERT_NE(resultDialog(), nullptr);
    const auto sessions = storedSessions(quiz.id);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_FALSE(sessions.front().questionsInSession.front().answeredCorrectly);
    EXPECT_EQ(sessions.front().correctCount, 1);
}

TEST_F(QuizScreenTest, ARunWithoutQuestionsIsRefusedWithOneLineAndTheWayBack) {
    router.go("/start-quiz", quiz);
    // An empty id list still opens the quiz screen, but with no run. It shows one line, and the
    // back button returns to the start screen.
    openRun(quiz, {}, testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    ASSERT_NE(quizScreen(), nullptr);
    EXPECT_EQ(quizScreen()->run(), nullptr);
    EXPECT_EQ(find<QLabel>("noQuestionsLine")->text(), "This run has no questions to ask.");
    click(find<CustomAppBar>("customAppBar")->backButton());
    settle();
    EXPECT_EQ(router.location(), "/start-quiz");
}

TEST_F(QuizScreenTest, TheResultDialogLeadsToTheResultsOrTheDashboard) {
    openRun(quiz, {101}, testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    answer(true);
    // The results route gets a tuple of quiz, session, statistics manager and origin. The manager
    // is the fixture's own object, not a copy.
    click(resultDialog()->resultsButton());
    settle();
    EXPECT_EQ(router.location(), "/quiz-result");
    using Record = std::tuple<Quiz, QuizResult, std::shared_ptr<QuizStatisticManager>, std::string>;
    const auto* record = std::any_cast<Record>(&router.currentArgument());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::get<3>(*record), "quiz");
    EXPECT_EQ(std::get<1>(*record).correctCount, 1);
    EXPECT_EQ(std::get<2>(*record), statistics);

    // A second run in the same test shows that the dashboard button closes the dialog and opens
    // the dashboard.
    openRun(quiz, {102}, testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    answer(false);
    click(resultDialog()->dashboardButton());
    settle();
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(resultDialog(), nullptr);
}

TEST_F(QuizScreenTest, RunsBackToTheDashboardLeaveOneDashboardAndNoHiddenTimers) {
    const Quiz shipped = testing::shippedQuiz();
    router.go("/quiz-dashboard", shipped);
    settle();
    // The pages' timers; the window's short messages keep their own.
    const auto runningTimers = [this] {
        const auto timers = host.findChildren<QTimer*>();
        return std::ranges::count_if(timers, [](const QTimer* timer) {
            return timer->isActive() && !qobject_cast<BottomMessageQueue*>(timer->parent());
        });
    };
    const auto runToTheDashboard = [this] {
        click(find<QToolButton>("playButton"));
        settle();
        click(find<QPushButton>("startTrainingPress"));
        settle();
        // The answer loop stops at 50 steps, so a run that never ends fails the test instead of
        // spinning forever.
        for (int step = 0; step < 50 && resultDialog() == nullptr && quizScreen(); ++step) {
            answer(true);
        }
        ASSERT_NE(resultDialog(), nullptr);
        click(resultDialog()->dashboardButton());
        settle();
        ASSERT_EQ(router.location(), "/quiz-dashboard");
    };

    runToTheDashboard();
    const std::size_t depthAfterOne = router.depth();
    const auto timersAfterOne = runningTimers();
    // After each of the five runs only one dashboard remains on the route stack, and the number of
    // active timers stays the same. Each run also stores one session, five in all.
    EXPECT_EQ(depthAfterOne, 1u) << "the earlier dashboard makes room for the fresh one";
    EXPECT_EQ(host.findChildren<DashboardScreen*>().size(), 1u);
    for (int run = 2; run <= 5; ++run) {
        runToTheDashboard();
    }
    EXPECT_EQ(router.depth(), depthAfterOne);
    EXPECT_EQ(runningTimers(), timersAfterOne);
    EXPECT_EQ(storedSessions(shipped.id).size(), 5u);

    // A dashboard under another page keeps still.
    click(find<QToolButton>("playButton"));
    settle();
    EXPECT_EQ(runningTimers(), 0);
}

TEST_F(QuizScreenTest, TheResultDialogStaysThroughEscapeAndTheCloseButton) {
    openRun(quiz, {101}, testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    answer(true);
    RunResultDialog* dialog = resultDialog();
    ASSERT_NE(dialog, nullptr);
    // Neither Escape nor closing the window dismisses the result dialog. The route stays on the
    // run.
    QTest::keyClick(dialog, Qt::Key_Escape);
    settle();
    EXPECT_EQ(resultDialog(), dialog) << "Escape";
    dialog->close();
    settle();
    EXPECT_EQ(resultDialog(), dialog) << "the window's close button";
    EXPECT_EQ(router.location(), "/quiz/41");
}

TEST_F(QuizScreenTest, AFavouriteMarkedDuringTheRunReachesTheStatistics) {
    openRun(quiz, {101, 102, 103}, testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
    chooseAnswers(true);
    submit();
    auto* favourite = find<IconButton>("favoriteButton");
    ASSERT_TRUE(favourite->isVisible());
    // 101 is marked once and stays a favourite. 102 is marked and unmarked, 103 is never touched,
    // and the stored statistics must show only 101 as a favourite.
    click(favourite);
    EXPECT_EQ(favourite->toolTip(), "Remove from favourites");
    click(find<IconButton>("nextButton"));
    settle();
    chooseAnswers(false);
    submit();
    click(favourite);
    click(favourite);  // marked and unmarked again: not a favourite
    click(find<IconButton>("nextButton"));
    settle();
    answer(true);
    ASSERT_NE(resultDialog(), nullptr);

    const StatisticMap stored = storedStatistics(quiz);
    EXPECT_TRUE(stored.find(101)->isFavorite);
    EXPECT_FALSE(stored.find(102)->isFavorite);
    EXPECT_FALSE(stored.find(103)->isFavorite);
}

TEST_F(QuizScreenTest, AFailedCompletionSaysSoAndOffersTheDashboard) {
    // A folder where the sessions file belongs: the run cannot be saved.
    std::filesystem::create_directories(SessionManager::sessionsFile(documents.resultsPath(), 41));
    openRun(quiz, {101}, testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    answer(true);
    EXPECT_EQ(resultDialog(), nullptr);
    EXPECT_EQ(bottomMessages(), QStringList{"The run could not be saved."});
    auto* back = find<QPushButton>("endFailedDashboardButton");
    ASSERT_TRUE(back->isVisible());
    click(back);
    settle();
    EXPECT_EQ(router.location(), "/quiz-dashboard");
}

}  // namespace
}  // namespace trainer
