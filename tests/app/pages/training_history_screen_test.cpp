// The training history over stored sessions: newest first, each run's marks, score, date and
// duration, opening a run's results, and the deletion of the history.

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "app/pages/session_list_model.h"
#include "app/pages/training_history_screen.h"
#include "app/widgets/card.h"
#include "app/widgets/card_list.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/icons.h"
#include "domain/support/json_file.h"
#include "domain/support/json_writing.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/session_manager.h"
#include "tests/app/pages/pages_fixture.h"

namespace trainer {
namespace {

using namespace std::chrono_literals;

using ResultsRecord =
    std::tuple<Quiz, QuizResult, std::shared_ptr<QuizStatisticManager>, std::string>;

// Opens the history over runs recorded through the pages fixture and reads the list through its
// model rather than through widgets.
class TrainingHistoryTest : public testing::PagesFixture {
protected:
    // The dashboard goes first, so the history is pushed above it and both back and reset have a
    // page to return to.
    void openPage() {
        router.go("/quiz-dashboard", quiz);
        settle();
        router.push("/view_history", quiz);
        settle();
    }
    // The list is a single view over a model, so rows are model indexes, not child widgets.
    QListView* list() const { return find<CardList>("sessionList")->view(); }
    // The listed runs, when the list is shown.
    int cardCount() const {
        return find<CardList>("sessionList")->isVisible() ? list()->model()->rowCount() : 0;
    }
    // Reads one role of a row from column 0, the only column used.
    QString textIn(int row, int role) const {
        return list()->model()->index(row, 0).data(role).toString();
    }
    // Clicks the centre of the row's visual rectangle on the viewport, where the view receives
    // mouse events.
    void clickCard(int row) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualRect(list()->model()->index(row, 0)).center());
        settle();
    }
    // The same path the session manager derives from the results folder and the quiz id, so tests
    // can write, break or check the file the page reads.
    std::filesystem::path sessionsFile() const {
        return SessionManager::sessionsFile(documents.resultsPath(), quiz.id);
    }
};

// Hours are not padded and minutes and seconds always take two digits: 3725 seconds is 1 hour, 2
// minutes and 5 seconds.
TEST(SessionDuration, WritesHoursThenTwoDigitMinutesAndSeconds) {
    EXPECT_EQ(TrainingHistoryScreen::durationText(45), "0:00:45");
    EXPECT_EQ(TrainingHistoryScreen::durationText(90), "0:01:30");
    EXPECT_EQ(TrainingHistoryScreen::durationText(3725), "1:02:05");
}

// The fixture clock moves 48 hours, then 24 hours 15 minutes, so the three runs have distinct
// times and the newest carries the extra quarter hour. The list is checked in reverse order of
// recording. The exam row gets the assignment mark, and its 1 of 3 gets the failed mark.
TEST_F(TrainingHistoryTest, ListsTheStoredRunsNewestFirstWithTheirMarks) {
    // Recorded oldest first, on three days; the middle one is an exam.
    recordAnswers({true, true, true, true, true, true, true, false, false, false},
                  QuizMode::TRAINING, 4);
    clock->advance(48h);
    recordAnswers({false, false, true}, QuizMode::EXAM, 15);
    clock->advance(24h + 15min);
    recordAnswers({true, true, true, true, true}, QuizMode::TRAINING, 9);
    openPage();

    ASSERT_EQ(cardCount(), 3);
    EXPECT_EQ(textIn(0, SessionListModel::kDateRole), "13.03.2026 09:45");
    EXPECT_EQ(textIn(1, SessionListModel::kDateRole), "12.03.2026 09:30");
    EXPECT_EQ(textIn(2, SessionListModel::kDateRole), "10.03.2026 09:30");
    EXPECT_EQ(textIn(2, Qt::DisplayRole), "7 of 10 correct");
    EXPECT_EQ(textIn(0, SessionListModel::kDurationRole), "0:00:45");
    EXPECT_EQ(textIn(1, SessionListModel::kModeMarkRole), iconText(Icon::Assignment));
    EXPECT_EQ(textIn(0, SessionListModel::kModeMarkRole), iconText(Icon::School));
    EXPECT_EQ(textIn(1, SessionListModel::kPassMarkRole), iconText(Icon::Cancel)) << "1 of 3 fails";
    EXPECT_EQ(textIn(0, SessionListModel::kPassMarkRole), iconText(Icon::CheckCircle));
    // Each card is one item of the list for a screen reader: its score and date.
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list());
    ASSERT_EQ(rows->childCount(), 3);
    EXPECT_EQ(rows->child(2)->role(), QAccessible::ListItem);
    EXPECT_EQ(rows->child(2)->text(QAccessible::Name), "7 of 10 correct, 10.03.2026 09:30");
    saveScreenshots("training-history");
}

// The results page gets a tuple of the quiz, the run, a statistics manager for the same quiz, and
// the origin "history".
TEST_F(TrainingHistoryTest, TappingARunOpensItsResultsFromTheHistory) {
    const QuizResult run = recordAnswers({true, false, true});
    openPage();
    clickCard(0);

    EXPECT_EQ(router.location(), "/quiz-result");
    const auto* record = std::any_cast<ResultsRecord>(&router.currentArgument());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::get<Quiz>(*record), quiz);
    EXPECT_EQ(std::get<QuizResult>(*record), run);
    ASSERT_NE(std::get<2>(*record), nullptr);
    EXPECT_EQ(std::get<2>(*record)->quizId(), quiz.id);
    EXPECT_EQ(std::get<std::string>(*record), "history");
}

// A run recorded while the help page covers the history appears after popping back. The list is
// read again when the page returns, not only when it is built.
TEST_F(TrainingHistoryTest, ListIsReadAgainWhenThePageShowsAgain) {
    openPage();
    EXPECT_EQ(labelText("noSessions"), "No runs yet. Your finished runs appear here.");
    router.push("/help", std::string("training-history"));
    recordAnswers({true});
    router.pop();
    settle();
    EXPECT_EQ(cardCount(), 1);
}

// The page is opened afresh for each key. The window is made active and the list focused so that
// the key event reaches the list; the current row is the first, newest one.
TEST_F(TrainingHistoryTest, EnterOrSpaceOpensTheCurrentRun) {
    recordAnswers({true});
    clock->advance(1h);
    const QuizResult newest = recordAnswers({false, true});
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        openPage();
        QApplication::setActiveWindow(&host);
        list()->setFocus();
        QTest::keyClick(list(), key);
        settle();
        ASSERT_EQ(router.location(), "/quiz-result") << key;
        const auto* record = std::any_cast<ResultsRecord>(&router.currentArgument());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(std::get<QuizResult>(*record), newest) << "the first card is the current one";
    }
}

// 2000 copies of one run are written straight to the sessions file. The list paints rows from the
// model, so the page keeps fewer than 100 widgets.
TEST_F(TrainingHistoryTest, ALongHistoryCostsNoWidgetPerRun) {
    std::vector<QuizResult> runs(2000, recordAnswers({true, false}));
    writeJsonFile(sessionsFile(), toJsonValue(runs));
    openPage();
    EXPECT_EQ(cardCount(), 2000);
    EXPECT_LT(currentPage()->findChildren<QWidget*>().size(), 100);
}

// A truncated JSON array is read as no runs and shows the empty message rather than an error.
TEST_F(TrainingHistoryTest, UnreadableFileShowsNoRuns) {
    std::filesystem::create_directories(documents.resultsPath());
    std::ofstream(sessionsFile()) << "[{\"broken\": ";
    openPage();
    EXPECT_EQ(labelText("noSessions"), "No runs yet. Your finished runs appear here.");
}

// Declining the dialog keeps the file and the card. Confirming deletes the file, returns to the
// dashboard with no bottom message, and the dashboard then shows no recent sessions.
TEST_F(TrainingHistoryTest, ConfirmedResetDeletesTheFileAndLeadsToTheDashboard) {
    recordAnswers({true, true});
    openPage();
    click(find<QToolButton>("resetHistoryButton"));
    answerDialog(false);
    EXPECT_TRUE(std::filesystem::exists(sessionsFile()));
    EXPECT_EQ(cardCount(), 1);

    click(find<QToolButton>("resetHistoryButton"));
    answerDialog(true);
    EXPECT_FALSE(std::filesystem::exists(sessionsFile()));
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(bottomMessages(), QStringList{});
    EXPECT_EQ(labelText("noRecentSessions"), localisation.tr("dashboard.noRecentSessions"));
}

// A missing sessions file counts as already deleted, so the reset still returns to the dashboard.
TEST_F(TrainingHistoryTest, ResetWithoutAFileLeadsToTheDashboard) {
    openPage();
    click(find<QToolButton>("resetHistoryButton"));
    answerDialog(true);
    EXPECT_FALSE(std::filesystem::exists(sessionsFile()));
    EXPECT_EQ(router.location(), "/quiz-dashboard");
}

// Because deletion fails, the page shows the error message and stays at the history route.
TEST_F(TrainingHistoryTest, FailedResetSaysSoAndKeepsThePage) {
    recordAnswers({true});
    openPage();
    // The sessions file turned into a folder with content: it cannot be deleted as a file.
    std::filesystem::remove(sessionsFile());
    std::filesystem::create_directories(sessionsFile() / "blocked");
    click(find<QToolButton>("resetHistoryButton"));
    answerDialog(true);

    EXPECT_EQ(bottomMessages(), QStringList{"The training history could not be deleted."});
    EXPECT_EQ(router.location(), "/view_history");
}

// The back arrow pops the history, leaving only the dashboard on the route stack.
TEST_F(TrainingHistoryTest, BackArrowClosesThePage) {
    openPage();
    click(find<CustomAppBar>("customAppBar")->backButton());
    settle();
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(router.depth(), 1u);
}

}  // namespace
}  // namespace trainer
