#pragma once

// The exam figures of a quiz that readiness is measured against; 0 where unknown.

namespace trainer {

struct ExamSettings {
    int timeForExam = 0;  // minutes
    int questionsInExam = 0;
    double percentageToPass = 0.0;  // percent, 0 to 100

    bool operator==(const ExamSettings&) const = default;
};

}  // namespace trainer
