// The end of a run whose statistics cannot be stored: the run itself is stored, so its result
// shows and a short message names what was not stored; the statistics kept in memory reach the
// file with the next save that succeeds, also after the way back to the dashboard.

#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <map>
#include <optional>

#include "app/run/quiz_screen.h"
#include "app/run/run_result_dialog.h"
#include "app/widgets/bottom_message.h"
#include "domain/support/json_file.h"
#include "domain/support/json_reading.h"
#include "domain/training/question_statistic.h"
#include "tests/app/run/run_fixture.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"

namespace trainer {
namespace {

class RunEndStatisticsTest : public testing::RunFixture {
protected:
    std::filesystem::path statisticsFile() const {
        return documents.resultsPath() / ("quiz_" + std::to_string(quiz.id) + "_questions.json");
    }
    // From the dashboard's play button, a training run of `count` questions, each answered right
    // or wrong; returns the run's question ids.
    std::vector<int> runFromTheDashboard(int count, bool correct) {
        click(find<QToolButton>("playButton"));
        settle();
        find<QSlider>("questionCountSlider")->setValue(count);
        click(find<QPushButton>("startTrainingPress"));
        settle();
        if (!quizScreen()) {
            ADD_FAILURE() << "no run started";
            return {};
        }
        const std::vector<int> ids = quizScreen()->run()->questionIds();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            answer(correct);
        }
        return ids;
    }
    // The bottom messages shown or waiting, in order, up to the one with the text (which stays
    // shown) or to the last; each other one is hidden once read.
    QStringList messagesUpTo(const QString& text = {}) {
        QStringList messages;
        for (QStringList shown = bottomMessages(); !shown.isEmpty(); shown = bottomMessages()) {
            messages << shown;
            if (shown.front() == text) {
                break;
            }
            BottomMessageQueue::hideCurrent(&host);
            settle();
        }
        return messages;
    }
    // The answer history of each question in the statistics file.
    std::map<int, std::string> storedHistories() const {
        std::map<int, std::string> histories;
        const std::optional<Json> stored = readJsonFile(statisticsFile());
        if (!stored) {
            return histories;
        }
        for (const Json& element : *stored) {
            const QuestionStatistic statistic = QuestionStatistic::fromJson(element);
            histories[statistic.questionId] = statistic.questionAnswerHistory;
        }
        return histories;
    }

    testing::LogCapture log;
    Quiz quiz = testing::shippedQuiz();
};

TEST_F(RunEndStatisticsTest,
       RunWhoseStatisticsCannotBeStoredShowsItsResultAndTheNextRunStoresBoth) {
    router.go("/quiz-dashboard", quiz);
    settle();
    std::vector<int> first;
    {
        const std::filesystem::path blocked = statisticsFile();
        const testing::FailingWrites full(
            [blocked](const std::filesystem::path& target) { return target == blocked; });
        first = runFromTheDashboard(5, false);
        ASSERT_EQ(first.size(), 5u);
        ASSERT_NE(resultDialog(), nullptr) << "the run is stored, so its result shows";
        const QString notStored =
            "The run was saved, but the learning statistics could not be saved.";
        QStringList messages = messagesUpTo(notStored);
        EXPECT_EQ(bottomMessages(), QStringList{notStored}) << messages.join(" | ").toStdString();
        saveDialogScreenshots(resultDialog(), "quiz-result-statistics-not-saved");
        messages << messagesUpTo();
        EXPECT_FALSE(messages.contains("The run could not be saved."));
        EXPECT_FALSE(find<QPushButton>("endFailedDashboardButton")->isVisible());
    }

    click(resultDialog()->dashboardButton());
    settle();
    ASSERT_EQ(router.location(), "/quiz-dashboard");
    const std::vector<int> second = runFromTheDashboard(5, true);
    ASSERT_EQ(second.size(), 5u);
    ASSERT_NE(resultDialog(), nullptr);
    EXPECT_TRUE(messagesUpTo().filter("could not").isEmpty());

    const std::map<int, std::string> histories = storedHistories();
    std::size_t answers = 0;
    for (const auto& [id, history] : histories) {
        answers += history.size();
    }
    EXPECT_EQ(answers, 10u) << "both runs' answers are stored";
    for (const int id : first) {
        EXPECT_NE(histories.at(id).find('W'), std::string::npos) << id;
    }
    for (const int id : second) {
        EXPECT_NE(histories.at(id).find('C'), std::string::npos) << id;
    }
}

}  // namespace
}  // namespace trainer
