#pragma once

// How the run screens write their figures: the countdown, a run's duration, score points, real
// numbers in the interface language, and the translation key of a run's mode.

#include <QString>

#include "domain/content/quiz_enums.h"

namespace trainer {

// Whole minutes and seconds, each at least two digits: "01:00", "125:07".
QString countdownText(int remainingSeconds);
// Hours with the digits they need, minutes and seconds with two: 83 seconds read "0:01:23".
QString durationText(int seconds);
// "+12" for a gain, "-3" for a loss, "+0" for nothing.
QString pointsText(int points);
// The number with a fixed count of decimals, in the language's way ("12.0", German "12,0").
QString decimalText(double value, int decimals, const QString& language);
// The shortest form that reads back, always with a decimal part: "70.0", "72.25" (German
// "70,0").
QString realText(double value, const QString& language);
// "enums.quizMode.training" and so on.
QString quizModeKey(QuizMode mode);

}  // namespace trainer
