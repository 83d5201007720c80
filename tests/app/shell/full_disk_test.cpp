// A full disk: every write fails as it does when no space is left. The trainer still starts and
// shows what is stored, a save that fails says so in a short message, and no stored file changes.

#include <QLabel>
#include <QSlider>
#include <fstream>
#include <iterator>
#include <map>

#include "app/dashboard/dashboard_screen.h"
#include "app/dashboard/questions_card.h"
#include "app/widgets/loading_stack.h"
#include "domain/content/quiz_keys.h"
#include "domain/training/quiz_statistic_manager.h"
#include "state/quiz_statistic_provider.h"
#include "tests/app/support/recorded_runs.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/failing_writes.h"

namespace trainer {
namespace {

class FullDiskTest : public testing::ScreenFixture {
protected:
    // What earlier starts stored: the quiz list, the statistics and one run of three answers.
    void storeEarlierRuns() {
        const Quiz quiz = testing::shippedQuiz();
        QuizStatisticManager statistics(quiz.questions, quiz.id,
                                        state.read(statisticsEnvironmentProvider).value());
        statistics.initializeStatistics();
        testing::recordRun(quiz, {true, false, true}, statistics, *clock);
        clock->advance(std::chrono::minutes(5));
    }

    // Every stored file below the data folder, with its bytes.
    std::map<std::filesystem::path, std::string> storedFiles() const {
        std::map<std::filesystem::path, std::string> files;
        const auto data = documents.folder().path() / "data";
        for (const auto& file : std::filesystem::recursive_directory_iterator(data)) {
            if (file.is_regular_file()) {
                std::ifstream in(file.path(), std::ios::binary);
                files[file.path()] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return files;
    }
};

TEST_F(FullDiskTest, TrainerStartsShowsTheStoredRunAndSaysWhenASaveFails) {
    storeEarlierRuns();
    const auto stored = storedFiles();
    const testing::FailingWrites full(testing::FailingWrites::all());

    router.go("/");
    settle();
    ASSERT_EQ(router.location(), "/quiz-dashboard");
    ASSERT_NE(qobject_cast<DashboardScreen*>(currentPage()), nullptr);
    for (LoadingStack* stack : currentPage()->findChildren<LoadingStack*>()) {
        EXPECT_FALSE(stack->showsError()) << stack->errorText().toStdString();
    }
    EXPECT_EQ(find<QLabel>("sessionTitle")->text(), "2 of 3 correct");
    EXPECT_GT(find<QuestionsCard>("questionsCard")->shippedCount(), 0);
    saveScreenshots("full_disk_dashboard");

    router.push("/training-settings", quizKey(testing::shippedQuiz(), 0, 0));
    settle();
    find<QSlider>("passRateSlider")->setValue(3);
    advance(context.timings.parameterSaveDelay);
    settle();
    EXPECT_EQ(bottomMessages(), QStringList{"The training settings could not be saved."});

    EXPECT_EQ(storedFiles(), stored) << "nothing stored changed or went";
}

}  // namespace
}  // namespace trainer
