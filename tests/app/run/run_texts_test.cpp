// How the run screens write their figures: the countdown, a run's duration, score points and
// real numbers in either language.

#include <gtest/gtest.h>

#include <ostream>

#include "app/run/run_texts.h"

namespace trainer {
namespace {

// The name is printed by PrintTo and also becomes the test's name. `written` is computed when the
// cases are built, before any test runs.
struct FigureCase {
    const char* name;
    QString written;
    QString expected;

    friend void PrintTo(const FigureCase& c, std::ostream* out) { *out << c.name; }
};

class RunFigures : public ::testing::TestWithParam<FigureCase> {};

// Each case already holds the produced text, so the test only compares it with the expected one.
TEST_P(RunFigures, AreWrittenAsTheScreensShowThem) {
    EXPECT_EQ(GetParam().written, GetParam().expected);
}

// The cases cover clamping and carry-over. A countdown below zero shows "00:00". Minutes are not
// capped at 60, so 125*60+7 seconds show "125:07". A duration of 83 seconds shows "0:01:23".
// decimalText(7.25, 1, "de") rounds to one decimal with a comma, giving "7,3".
INSTANTIATE_TEST_SUITE_P(
    Figures, RunFigures,
    ::testing::Values(
        FigureCase{"CountdownOfAMinute", countdownText(60), "01:00"},
        FigureCase{"CountdownAtZero", countdownText(0), "00:00"},
        FigureCase{"CountdownBelowZero", countdownText(-4), "00:00"},
        FigureCase{"CountdownOfALongExam", countdownText(125 * 60 + 7), "125:07"},
        FigureCase{"DurationBelowAMinute", durationText(9), "0:00:09"},
        FigureCase{"DurationOf83Seconds", durationText(83), "0:01:23"},
        FigureCase{"DurationOverADay", durationText(26 * 3600 + 61), "26:01:01"},
        FigureCase{"PointsGained", pointsText(12), "+12"},
        FigureCase{"NoPoints", pointsText(0), "+0"}, FigureCase{"PointsLost", pointsText(-3), "-3"},
        FigureCase{"WholePassMark", realText(70.0, "en"), "70.0"},
        FigureCase{"FractionalPassMark", realText(72.25, "en"), "72.25"},
        FigureCase{"GermanPassMark", realText(70.0, "de"), "70,0"},
        FigureCase{"ResponseTimeWithOneDecimal", decimalText(12.0, 1, "en"), "12.0"},
        FigureCase{"GermanResponseTime", decimalText(7.25, 1, "de"), "7,3"},
        FigureCase{"TrainingModeKey", quizModeKey(QuizMode::TRAINING), "enums.quizMode.training"},
        FigureCase{"ExamModeKey", quizModeKey(QuizMode::EXAM), "enums.quizMode.exam"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
