// How an answer card looks in each state of its question, and the font size that fits the
// question's longest answer into its card.

#include "app/run/answer_look.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <ostream>

#include "app/run/run_colors.h"
#include "app/shell/app_theme.h"

namespace trainer {
namespace {

// Checks the pure functions that turn a question's state into an answer card's look, each look
// into a card tint and a text colour, and a question's answers into the text and font size the
// cards are laid out with. One parameterised test walks eight state combinations, and the rest
// compare against the theme's surface and the run colours or measure with the application font at
// a width of 432. The two answers differ only in id, text and whether they are correct.
const Answer kRight{.id = 1, .isCorrect = true, .text = "Right"};
const Answer kWrong{.id = 2, .isCorrect = false, .text = "Wrong"};

// The answer and the three flags are passed to answerLook in the order they are declared, and
// PrintTo makes a failing case show only its name.
struct LookCase {
    const char* name;
    Answer answer;
    bool submitted;
    bool reveal;
    bool selected;
    AnswerLook expected;

    friend void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }
};

class AnswerLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(AnswerLooks, FollowTheQuestionsState) {
    const LookCase& c = GetParam();
    EXPECT_EQ(answerLook(c.answer, c.submitted, c.reveal, c.selected), c.expected);
}

// The table has no case where reveal is set without submitted. Once revealed, the right answer is
// marked whether it was chosen or not, while a wrong answer that was not chosen stays plain. The
// lambda turns each case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    States, AnswerLooks,
    ::testing::Values(
        LookCase{"OpenAndSelected", kWrong, false, false, true, AnswerLook::selected},
        LookCase{"OpenAndNotSelected", kRight, false, false, false, AnswerLook::plain},
        LookCase{"RevealedRightAnswerNotChosen", kRight, true, true, false,
                 AnswerLook::revealedCorrect},
        LookCase{"RevealedRightAnswerChosen", kRight, true, true, true,
                 AnswerLook::revealedCorrect},
        LookCase{"RevealedWrongAnswerChosen", kWrong, true, true, true, AnswerLook::revealedWrong},
        LookCase{"RevealedWrongAnswerNotChosen", kWrong, true, true, false, AnswerLook::plain},
        LookCase{"SubmittedWithoutRevealChosen", kRight, true, false, true,
                 AnswerLook::submittedSelected},
        LookCase{"SubmittedWithoutRevealNotChosen", kWrong, true, false, false, AnswerLook::plain}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerColours, TintTheCardAndColourTheText) {
    const ThemeData& theme = AppTheme::lightTheme();
    const QColor card = theme.colors.surface;
    EXPECT_EQ(answerCardColor(AnswerLook::plain, theme), card);
    EXPECT_EQ(answerCardColor(AnswerLook::selected, theme), overlay(card, runColors::blue, 0.2));
    EXPECT_EQ(answerCardColor(AnswerLook::submittedSelected, theme),
              overlay(card, runColors::blue, 0.2));
    EXPECT_EQ(answerCardColor(AnswerLook::revealedCorrect, theme),
              overlay(card, runColors::green, 0.2));
    EXPECT_EQ(answerCardColor(AnswerLook::revealedWrong, theme),
              overlay(card, runColors::red, 0.2));
    EXPECT_EQ(answerTextColor(AnswerLook::selected, theme), theme.colors.primary);
    EXPECT_EQ(answerTextColor(AnswerLook::submittedSelected, theme), theme.colors.onSurface);
    EXPECT_EQ(answerTextColor(AnswerLook::revealedCorrect, theme), runColors::green);
    EXPECT_EQ(answerTextColor(AnswerLook::revealedWrong, theme), runColors::red);
    // White over black at 0.5 gives 255 × 0.5 = 127.5 for red, and the expected 128 shows that the
    // half is rounded up and not cut off.
    EXPECT_EQ(overlay(QColor(Qt::white), QColor(Qt::black), 0.5).red(), 128);
}

// "longer" and "second" both have six letters and "second" comes later, so a tie goes to the later
// answer. A question with no answers gives an empty text.
TEST(AnswerFontSize, TakesTheLongestAnswerTheLaterOfEqualOnes) {
    const Question question{.answers = {{.id = 1, .text = "abc"},
                                        {.id = 2, .text = "longer"},
                                        {.id = 3, .text = "second"}}};
    EXPECT_EQ(longestAnswerText(question), "second");
    EXPECT_EQ(longestAnswerText(Question{}), "");
}

// 24 is the size a short answer keeps. The sentence of about seventy characters lands between 12
// and 24. The repeated text is 37 characters × 12 = 444, fits at no size, and comes back as
// exactly 11.5.
TEST(AnswerFontSize, ShrinksUntilThreeLinesFitAndFallsBelowTwelveWhenNoneDoes) {
    const QFont base = QApplication::font();
    EXPECT_EQ(fittedAnswerFontSize("Yes", 432, base), 24.0);
    const qreal twoLines = fittedAnswerFontSize(
        "A router forwards packets between networks by their destination address", 432, base);
    EXPECT_LT(twoLines, 24.0);
    EXPECT_GE(twoLines, 12.0);
    const QString tooLong = QString("Every word of this answer takes room ").repeated(12);
    EXPECT_EQ(fittedAnswerFontSize(tooLong, 432, base), 11.5);
}

}  // namespace
}  // namespace trainer
