#pragma once

// How an answer card of the quiz screen looks, from the state of its question: selected before
// submitting, the flat cards of a submitted question, and the reveal of right and wrong. Also the
// font size that lets the question's longest answer fit its card.

#include <QColor>
#include <QFont>
#include <QString>

#include "domain/content/question.h"

namespace trainer {

struct ThemeData;

enum class AnswerLook {
    plain,              // theme card, body text
    selected,           // not submitted: blue tint, primary text
    submittedSelected,  // submitted without reveal: blue tint, body text
    revealedCorrect,    // green tint, green text
    revealedWrong,      // a wrong answer that was selected: red tint, red text
};

// reveal: the question is submitted and the run shows right and wrong after each answer.
AnswerLook answerLook(const Answer& answer, bool submitted, bool reveal, bool selected);

// The card's fill (the theme's card colour when the look has no tint) and its text colour.
QColor answerCardColor(AnswerLook look, const ThemeData& theme);
QColor answerTextColor(AnswerLook look, const ThemeData& theme);

// Sizes are pixels at the standard 96 dots per inch; points keep the half steps.
qreal answerPointSize(qreal size);

// The longest answer text by characters; of equally long ones the later.
QString longestAnswerText(const Question& question);

// The largest size from 24 down to 12 in steps of 0.5 (pixels) at which the text fits at most
// three lines, 48 pixels high, in the width; 11.5 when none does.
qreal fittedAnswerFontSize(const QString& text, qreal availableWidth, const QFont& base);

}  // namespace trainer
