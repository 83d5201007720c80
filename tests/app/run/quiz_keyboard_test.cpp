// The quiz screen without the mouse: a screen reader's Toggle on an answer card, Enter and Space
// on the cards and the icon buttons, where the focus goes on after Submit, the Tab order, and
// Escape with the exit dialog whose safe choice is the default.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <string>

#include "app/run/answer_card.h"
#include "app/run/quiz_navigation_drawer.h"
#include "app/run/quiz_screen.h"
#include "app/run/run_result_dialog.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/icon_button.h"
#include "tests/app/run/run_fixture.h"
#include "tests/app/support/widget_probes.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

class QuizKeyboardTest : public testing::RunFixture {
protected:
    void SetUp() override {
        openRun(quiz, {101, 102, 103},
                testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
        ASSERT_NE(quizScreen(), nullptr);
    }
    AnswerCard* card(int answerId) const {
        return find<AnswerCard>(("answerCard_" + std::to_string(answerId)).c_str());
    }
    IconButton* button(const char* name) const { return find<IconButton>(name); }
    std::vector<int> chosen() const {
        const QuizRun& run = *quizScreen()->run();
        return run.selection(run.currentQuestion().id);
    }
    // A key is typed into the active window: once a dialog closed, the desktop gives that back to
    // the page, which the offscreen platform leaves to the test.
    static void press(QWidget* widget, Qt::Key key) {
        widget->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget->window(), testing::kStateWaitMilliseconds));
        widget->setFocus();
        QTest::keyClick(widget, key);
    }
    // The key goes where the keyboard's focus is in the dialog, as it would for the user.
    static void pressIn(QWidget* dialog, Qt::Key key) {
        QWidget* focused = dialog->focusWidget();
        QTest::keyClick(focused ? focused : dialog, key);
    }
    // The key goes where the focus stands on the page, wherever the last key left it.
    void pressOnPage(Qt::Key key) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        ASSERT_EQ(focused->window(), host.window()) << "the page's window holds the keyboard";
        QTest::keyClick(focused, key);
        settle();
    }
    static std::string focusedName() {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName().toStdString() : "nothing";
    }

    Quiz quiz = testing::codeQuiz({3});
};

TEST_F(QuizKeyboardTest, ScreenReadersToggleChoosesTheAnswerAsAClickDoes) {
    QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(card(2));
    ASSERT_NE(answer, nullptr);
    QAccessibleActionInterface* actions = answer->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QString toggle = QAccessibleActionInterface::toggleAction();
    ASSERT_TRUE(actions->actionNames().contains(toggle));

    actions->doAction(toggle);
    settle();
    EXPECT_EQ(chosen(), std::vector<int>{2});
    EXPECT_EQ(card(2)->look(), AnswerLook::selected);
    EXPECT_TRUE(answer->state().checked);
    EXPECT_TRUE(button("submitButton")->isEnabled());

    actions->doAction(toggle);
    settle();
    EXPECT_TRUE(chosen().empty());
    EXPECT_FALSE(answer->state().checked);
    EXPECT_FALSE(button("submitButton")->isEnabled());

    // A click and the action agree: the checked state is always the choice.
    click(card(2));
    settle();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(card(2))->state().checked);
    click(button("submitButton"));
    settle();
    QAccessibleInterface* submitted = QAccessible::queryAccessibleInterface(card(3));
    submitted->actionInterface()->doAction(toggle);
    settle();
    EXPECT_EQ(chosen(), std::vector<int>{2}) << "a submitted question keeps its answer";
    EXPECT_FALSE(submitted->state().checked);
}

TEST_F(QuizKeyboardTest, EnterAndSpacePressTheCardsAndEveryIconButton) {
    press(card(1), Qt::Key_Return);
    EXPECT_EQ(chosen(), std::vector<int>{1});
    press(card(3), Qt::Key_Space);
    EXPECT_EQ(chosen(), (std::vector<int>{1, 3}));
    press(card(3), Qt::Key_Enter);
    EXPECT_EQ(chosen(), std::vector<int>{1});

    press(button("submitButton"), Qt::Key_Return);
    settle();
    ASSERT_TRUE(quizScreen()->run()->isSubmitted());
    press(button("favoriteButton"), Qt::Key_Enter);
    EXPECT_TRUE(quizScreen()->run()->isCurrentFavorite());
    press(button("drawerButton"), Qt::Key_Return);
    auto* drawer = find<QuizNavigationDrawer>("quizNavigationDrawer");
    EXPECT_TRUE(drawer->isOpen());
    drawer->close();
    press(button("nextButton"), Qt::Key_Return);
    settle();
    EXPECT_EQ(quizScreen()->run()->currentIndex(), 1u);
    EXPECT_FALSE(quizScreen()->run()->isSubmitted());
}

// The focus goes on with the run: from Submit to Next, from Next to the new answers, and at the
// last question Next leads to the score, whose dialog opens the results on Enter.
TEST_F(QuizKeyboardTest, EnterOnSubmitThenEnterAgainGoesOnToTheNextQuestionAndTheResults) {
    for (std::size_t question = 0; question < 3; ++question) {
        SCOPED_TRACE(question);
        ASSERT_EQ(quizScreen()->run()->currentIndex(), question);
        if (question > 0) {
            EXPECT_NE(qobject_cast<AnswerCard*>(QApplication::focusWidget()), nullptr)
                << focusedName() << " holds the focus, not the new answers";
        }
        press(card(1), Qt::Key_Return);
        press(button("submitButton"), Qt::Key_Return);
        settle();
        ASSERT_TRUE(quizScreen()->run()->isSubmitted());
        EXPECT_EQ(focusedName(), "nextButton");
        pressOnPage(Qt::Key_Return);
        ASSERT_EQ(openDialog<ConfirmDialog>("confirmDialog"), nullptr) << "not asked to leave";
        if (question < 2) {
            EXPECT_FALSE(quizScreen()->run()->isSubmitted()) << "the next question shows";
        }
    }
    RunResultDialog* dialog = resultDialog();
    ASSERT_NE(dialog, nullptr);
    pressIn(dialog, Qt::Key_Return);
    settle();
    EXPECT_EQ(router.location(), "/quiz-result");
}

// Without the answer shown, Submit itself moves on: the focus goes to the next question's answers.
TEST_F(QuizKeyboardTest, EnterOnSubmitOfARunThatShowsNoAnswersGoesOnToTheNextAnswers) {
    openRun(quiz, {101, 102, 103}, testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    ASSERT_NE(quizScreen(), nullptr);
    press(card(1), Qt::Key_Return);
    press(button("submitButton"), Qt::Key_Return);
    settle();
    ASSERT_EQ(quizScreen()->run()->currentIndex(), 1u);
    EXPECT_NE(qobject_cast<AnswerCard*>(QApplication::focusWidget()), nullptr)
        << focusedName() << " holds the focus, not the new answers";
    pressOnPage(Qt::Key_Return);
    EXPECT_EQ(openDialog<ConfirmDialog>("confirmDialog"), nullptr) << "not asked to leave";
    EXPECT_EQ(chosen().size(), 1u) << "Enter chose an answer of the next question";
}

TEST_F(QuizKeyboardTest, TabReadsTheHeaderThenTheAnswersThenTheBottomBar) {
    const auto breaks = [this] {
        return testing::tabOrderBreaks(*quizScreen()).join("; ").toStdString();
    };
    EXPECT_EQ(breaks(), "");
    click(card(1));
    EXPECT_EQ(breaks(), "") << "an answer chosen: the answers and Submit all take Tab";
    click(button("submitButton"));
    settle();
    EXPECT_EQ(breaks(), "") << "after the answer";
    click(button("nextButton"));
    settle();
    EXPECT_EQ(breaks(), "") << "the next question";
    click(card(2));
    EXPECT_EQ(breaks(), "") << "an answer chosen on the next question";
}

TEST_F(QuizKeyboardTest, EscapeAsksToLeaveAndEnterThenKeepsTheRun) {
    click(card(1));
    press(card(2), Qt::Key_Escape);
    auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr) << "Escape asks as the back arrow does";
    EXPECT_TRUE(dialog->cancelButton()->isDefault());
    EXPECT_FALSE(dialog->confirmButton()->isDefault());

    pressIn(dialog, Qt::Key_Return);
    settle();
    EXPECT_EQ(openDialog<ConfirmDialog>("confirmDialog"), nullptr);
    EXPECT_EQ(router.location(), "/quiz/41") << "Enter keeps the run going";
    EXPECT_EQ(chosen(), std::vector<int>{1});

    press(card(2), Qt::Key_Escape);
    dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr);
    pressIn(dialog, Qt::Key_Escape);
    settle();
    EXPECT_EQ(openDialog<ConfirmDialog>("confirmDialog"), nullptr);
    EXPECT_EQ(router.location(), "/quiz/41") << "Escape in the dialog keeps the run too";
}

// Escape belongs to the page: it asks to leave with nothing focused at all, and the drawer, which
// uses Escape to close, keeps it while it is open.
TEST_F(QuizKeyboardTest, EscapeAsksToLeaveWhateverHoldsTheFocusButClosesAnOpenDrawerFirst) {
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClick(host.windowHandle(), Qt::Key_Escape);
    auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr) << "Escape with no focus asks to leave";
    pressIn(dialog, Qt::Key_Escape);
    settle();
    ASSERT_EQ(openDialog<ConfirmDialog>("confirmDialog"), nullptr);

    click(card(1));
    click(button("submitButton"));
    settle();
    press(button("drawerButton"), Qt::Key_Return);
    auto* drawer = find<QuizNavigationDrawer>("quizNavigationDrawer");
    ASSERT_TRUE(drawer->isOpen());
    QTest::keyClick(host.windowHandle(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(drawer->isOpen());
    EXPECT_EQ(openDialog<ConfirmDialog>("confirmDialog"), nullptr) << "only the drawer closed";
}

}  // namespace
}  // namespace trainer
