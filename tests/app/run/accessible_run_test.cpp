// A whole training run as a screen reader makes it: from the start screen to the result dialog,
// every control found by its role and accessible name and used through its accessible actions
// alone, and Escape typed into the window between them. The test holds no widget: it reads the
// accessibility tree afresh for every step.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "domain/achievements/achievement_manager.h"
#include "tests/app/run/run_fixture.h"
#include "tests/app/support/screen_reader.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

using testing::endingWith;
using testing::findShown;
using testing::named;
using testing::NameTest;
using testing::startingWith;

class AccessibleRunTest : public testing::RunFixture {
protected:
    // A press of a button is animated for a moment before it clicks: the step waits until the
    // button is up again, which it is once its click has run.
    void act(QAccessible::Role role, const NameTest& name, const QString& action) {
        QAccessibleInterface* control = findShown(role, name);
        ASSERT_NE(control, nullptr) << "no control of role " << role;
        ASSERT_NE(control->actionInterface(), nullptr);
        ASSERT_TRUE(control->actionInterface()->actionNames().contains(action))
            << control->text(QAccessible::Name).toStdString();
        const QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(control->object());
        control->actionInterface()->doAction(action);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !button || !button->isDown(); },
                                    testing::kStateWaitMilliseconds));
        settle();
    }
    void press(QAccessible::Role role, const NameTest& name) {
        act(role, name, QAccessibleActionInterface::pressAction());
    }

    // Starts a run of five from the start screen through its accessible actions.
    void startThroughTheReader() {
        provideStatistics(quiz);
        AchievementManager(quiz.id, documents.resultsPath(), *clock)
            .unlockAchievement(AchievementType::firstQuizStarted);
        router.go("/start-quiz", quiz);
        settle();
        QAccessibleInterface* count = findShown(QAccessible::Slider, startingWith(""));
        ASSERT_NE(count, nullptr);
        ASSERT_NE(count->valueInterface(), nullptr);
        count->valueInterface()->setCurrentValue(5);
        settle();
        press(QAccessible::Button, startingWith("Start training"));
    }

    Quiz quiz = testing::codeQuiz({6});
};

TEST_F(AccessibleRunTest, ATrainingRunIsDoneThroughTheAccessibilityTreeAlone) {
    startThroughTheReader();

    int answered = 0;
    while (findShown(QAccessible::Dialog, named("Results")) == nullptr && answered < 10) {
        // The first answer of every question is the right one.
        act(QAccessible::CheckBox, endingWith(" choice 1"),
            QAccessibleActionInterface::toggleAction());
        QAccessibleInterface* chosen = findShown(QAccessible::CheckBox, endingWith(" choice 1"));
        ASSERT_NE(chosen, nullptr);
        EXPECT_TRUE(chosen->state().checked);
        press(QAccessible::Button, named("Submit the answer"));
        if (findShown(QAccessible::Button, named("Next question")) != nullptr) {
            press(QAccessible::Button, named("Next question"));
        }
        ++answered;
    }
    EXPECT_EQ(answered, 5);
    ASSERT_NE(findShown(QAccessible::Dialog, named("Results")), nullptr);
    EXPECT_NE(findShown(QAccessible::StaticText,
                        named("Correct: 5 of 5 answered (100%) · Questions in the run: 5")),
              nullptr);

    press(QAccessible::Button, named("View the results"));
    EXPECT_EQ(findShown(QAccessible::Dialog, named("Results")), nullptr);
    EXPECT_EQ(router.location(), "/quiz-result");
}

// A reader's presses move no focus: the answer it stood on goes with its question, and the focus
// stays in the answers. Escape, sent where the window sends keys, still asks to leave.
TEST_F(AccessibleRunTest, EscapeAsksToLeaveAfterTheReaderPressedSubmitAndNext) {
    startThroughTheReader();
    act(QAccessible::CheckBox, endingWith(" choice 1"),
        QAccessibleActionInterface::setFocusAction());
    act(QAccessible::CheckBox, endingWith(" choice 1"), QAccessibleActionInterface::toggleAction());
    press(QAccessible::Button, named("Submit the answer"));
    press(QAccessible::Button, named("Next question"));
    ASSERT_EQ(router.location(), "/quiz/41");
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(&host)->focusChild();
    ASSERT_NE(focused, nullptr) << "nothing holds the focus";
    EXPECT_EQ(focused->role(), QAccessible::CheckBox)
        << focused->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(focused->text(QAccessible::Name).startsWith("Signal 10"))
        << "an answer of the next question";

    QTest::keyClick(host.windowHandle(), Qt::Key_Escape);
    settle();
    EXPECT_NE(findShown(QAccessible::Dialog, named("Leave this run?")), nullptr)
        << "Escape asks to leave";
}

}  // namespace
}  // namespace trainer
