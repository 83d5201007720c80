// Short messages during a run stand clear of what the learner needs next, at the window's default
// size and at a small one: the achievement of a first start over the first question, and the
// message of a failed save at the run's end beside the way back to the dashboard.

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <string>

#include "app/widgets/bottom_message.h"
#include "tests/app/run/run_fixture.h"
#include "tests/app/support/covered_parts.h"
#include "tests/app/support/window_sizes.h"

namespace trainer {
namespace {

class RunMessagesTest : public testing::RunFixture,
                        public ::testing::WithParamInterface<testing::WindowSize> {
protected:
    RunMessagesTest() {
        host.resize(GetParam().width, GetParam().height);
        // Questions of two lines at the default size, as many shipped ones are.
        for (std::size_t index = 0; index < quiz.questions.size(); ++index) {
            quiz.questions.edit(index).text +=
                " It is flown at the masthead from dawn to dusk in harbour, and it is "
                "answered by the pilot boat.";
        }
    }
    QString shot(const char* state) const {
        return QString(state) + "-" + GetParam().name + "-size";
    }
    static std::vector<QWidget*> openDialogs() {
        std::vector<QWidget*> dialogs;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog*>(window) && window->isVisible()) {
                dialogs.push_back(window);
            }
        }
        return dialogs;
    }
    std::vector<const QWidget*> pageAndDialogs() const {
        std::vector<const QWidget*> roots{currentPage()};
        for (const QWidget* dialog : openDialogs()) {
            roots.push_back(dialog);
        }
        return roots;
    }
    QRect messageOnScreen() { return testing::onScreen(BottomMessageQueue::of(&host)); }
    // What the message shown now stands over: on the page and in a dialog open over it.
    std::string underTheMessage() {
        return testing::partsUnder(messageOnScreen(), pageAndDialogs()).join(", ").toStdString();
    }
    // The way back to the dashboard where it is shown: on the page or in a dialog.
    const QPushButton* wayBack() const {
        for (const QWidget* root : pageAndDialogs()) {
            for (const QPushButton* button : root->findChildren<QPushButton*>()) {
                if (button->isVisible() && button->text() == "Back to the dashboard") {
                    return button;
                }
            }
        }
        return nullptr;
    }

    Quiz quiz = testing::codeQuiz({6});
};

TEST_P(RunMessagesTest, TheFirstStartsAchievementStandsClearOfTheFirstQuestion) {
    provideStatistics(quiz);
    router.go("/start-quiz", quiz);
    settle();
    click(find<QPushButton>("startTrainingPress"));
    settle();
    ASSERT_EQ(router.location(), "/quiz/41");
    ASSERT_EQ(bottomMessages().size(), 1);
    ASSERT_TRUE(bottomMessages().front().contains("First steps"));
    EXPECT_EQ(underTheMessage(), "");
    saveScreenshots(shot("run-first-start-achievement"));
}

TEST_P(RunMessagesTest, AFailedSaveAtTheEndStandsClearOfTheWayBack) {
    openRun(quiz, {101}, testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    // A folder where the statistics file belongs: they cannot be saved.
    const std::filesystem::path statistics =
        documents.resultsPath() / ("quiz_" + std::to_string(quiz.id) + "_questions.json");
    std::filesystem::remove(statistics);
    std::filesystem::create_directories(statistics);
    answer(true);
    settle();
    ASSERT_EQ(bottomMessages().size(), 1);
    const QPushButton* back = wayBack();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(messageOnScreen().intersects(testing::onScreen(back)));
    EXPECT_EQ(underTheMessage(), "");
    if (const std::vector<QWidget*> dialogs = openDialogs(); dialogs.empty()) {
        saveScreenshots(shot("run-save-failed-message"));
    } else {
        saveDialogScreenshots(dialogs.front(), shot("run-save-failed-message"));
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, RunMessagesTest, testing::defaultAndSmallWindows(),
                         testing::windowSizeName);

}  // namespace
}  // namespace trainer
