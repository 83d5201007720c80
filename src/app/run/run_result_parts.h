#pragma once

// The pieces that the result dialog of a run and the results screen both show: the banner that
// says whether the run passed, and one line of the score with its label and points.

#include <QString>
#include <array>

#include "domain/training/quiz_score.h"

class QWidget;

namespace trainer {

// One of the four parts that make up a run's total, in the order they are shown.
struct ScorePart {
    const char* objectName;
    const char* labelKey;
    int points;
};
std::array<ScorePart, 4> scoreParts(const QuizScore& score);

// On a light tint of the status colour: a check or a cancel mark and the text, bold.
QWidget* makePassBanner(bool passed, const QString& text, int textPixelSize);
// The label at the left and the points ("+12", "-3") at the right, in labels named
// "scoreLineLabel" and "scoreLineValue" inside a widget of the object name, at body size.
QWidget* makeScoreLine(const QString& objectName, const QString& label, int points);

}  // namespace trainer
