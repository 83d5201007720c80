// The training history over stored sessions: newest first, each run's marks, score, date and
// duration, opening a run's results, and the deletion of the history.

#include <QLabel>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "app/pages/training_history_screen.h"
#include "app/widgets/card.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/icons.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/session_manager.h"
#include "tests/app/pages/pages_fixture.h"

namespace trainer {
namespace {

using namespace std::chrono_literals;

using ResultsRecord =
    std::tuple<Quiz, QuizResult, std::shared_ptr<QuizStatisticManager>, std::string>;

class TrainingHistoryTest : public testing::PagesFixture {
protected:
    void openPage() {
        router.go("/quiz-dashboard", quiz);
        settle();
        router.push("/view_history", quiz);
        settle();
    }
    QList<TappableCard*> cards() const {
        return currentPage()->findChildren<TappableCard*>("sessionCard");
    }
    static QString textIn(const QWidget* card, const char* name) {
        return card->findChild<QLabel*>(name)->text();
    }
    std::filesystem::path sessionsFile() const {
        return SessionManager::sessionsFile(documents.resultsPath(), quiz.id);
    }
};

TEST(SessionDuration, WritesHoursThenTwoDigitMinutesAndSeconds) {
    EXPECT_EQ(TrainingHistoryScreen::durationText(45), "0:00:45");
    EXPECT_EQ(TrainingHistoryScreen::durationText(90), "0:01:30");
    EXPECT_EQ(TrainingHistoryScreen::durationText(3725), "1:02:05");
}

TEST_F(TrainingHistoryTest, ListsTheStoredRunsNewestFirstWithTheirMarks) {
    // Recorded oldest first, on three days; the middle one is an exam.
    recordAnswers({true, true, true, true, true, true, true, false, false, false},
                  QuizMode::TRAINING, 4);
    clock->advance(48h);
    recordAnswers({false, false, true}, QuizMode::EXAM, 15);
    clock->advance(24h + 15min);
    recordAnswers({true, true, true, true, true}, QuizMode::TRAINING, 9);
    openPage();

    const auto shown = cards();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(textIn(shown[0], "sessionDate"), "13.03.2026 09:45");
    EXPECT_EQ(textIn(shown[1], "sessionDate"), "12.03.2026 09:30");
    EXPECT_EQ(textIn(shown[2], "sessionDate"), "10.03.2026 09:30");
    EXPECT_EQ(textIn(shown[2], "sessionScore"), "7 of 10 correct");
    EXPECT_EQ(textIn(shown[0], "sessionDuration"), "0:00:45");
    EXPECT_EQ(textIn(shown[1], "modeMark"), iconText(Icon::Assignment));
    EXPECT_EQ(textIn(shown[0], "modeMark"), iconText(Icon::School));
    EXPECT_EQ(textIn(shown[1], "passMark"), iconText(Icon::Cancel)) << "1 of 3 fails";
    EXPECT_EQ(textIn(shown[0], "passMark"), iconText(Icon::CheckCircle));
    saveScreenshots("training-history");
}

TEST_F(TrainingHistoryTest, TappingARunOpensItsResultsFromTheHistory) {
    const QuizResult run = recordAnswers({true, false, true});
    openPage();
    click(cards().front());
    settle();

    EXPECT_EQ(router.location(), "/quiz-result");
    const auto* record = std::any_cast<ResultsRecord>(&router.currentArgument());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::get<Quiz>(*record), quiz);
    EXPECT_EQ(std::get<QuizResult>(*record), run);
    ASSERT_NE(std::get<2>(*record), nullptr);
    EXPECT_EQ(std::get<2>(*record)->quizId(), quiz.id);
    EXPECT_EQ(std::get<std::string>(*record), "history");
}

TEST_F(TrainingHistoryTest, ListIsReadAgainWhenThePageShowsAgain) {
    openPage();
    EXPECT_EQ(labelText("noSessions"), "No runs yet. Your finished runs appear here.");
    router.push("/help", std::string("training-history"));
    recordAnswers({true});
    router.pop();
    settle();
    EXPECT_EQ(cards().size(), 1);
}

TEST_F(TrainingHistoryTest, UnreadableFileShowsNoRuns) {
    std::filesystem::create_directories(documents.resultsPath());
    std::ofstream(sessionsFile()) << "[{\"broken\": ";
    openPage();
    EXPECT_EQ(labelText("noSessions"), "No runs yet. Your finished runs appear here.");
}

TEST_F(TrainingHistoryTest, ConfirmedResetDeletesTheFileAndLeadsToTheDashboard) {
    recordAnswers({true, true});
    openPage();
    click(find<QToolButton>("resetHistoryButton"));
    answerDialog(false);
    EXPECT_TRUE(std::filesystem::exists(sessionsFile()));
    EXPECT_EQ(cards().size(), 1);

    click(find<QToolButton>("resetHistoryButton"));
    answerDialog(true);
    EXPECT_FALSE(std::filesystem::exists(sessionsFile()));
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(bottomMessages(), QStringList{});
    EXPECT_EQ(labelText("noRecentSessions"), localisation.tr("dashboard.noRecentSessions"));
}

TEST_F(TrainingHistoryTest, ResetWithoutAFileLeadsToTheDashboard) {
    openPage();
    click(find<QToolButton>("resetHistoryButton"));
    answerDialog(true);
    EXPECT_FALSE(std::filesystem::exists(sessionsFile()));
    EXPECT_EQ(router.location(), "/quiz-dashboard");
}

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

TEST_F(TrainingHistoryTest, BackArrowClosesThePage) {
    openPage();
    click(find<CustomAppBar>("customAppBar")->backButton());
    settle();
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(router.depth(), 1u);
}

}  // namespace
}  // namespace trainer
