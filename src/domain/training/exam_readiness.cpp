/*
 * Computes time readiness and overall exam readiness as fractions between 0 and 1 from the exam's
 * settings.
 */
#include "domain/training/exam_readiness.h"

#include <algorithm>

namespace trainer {

double calculateTimeReadiness(double avgResponseTime, const ExamSettings& exam) {
    if (exam.questionsInExam <= 0 || exam.timeForExam <= 0 || avgResponseTime <= 0) {
        return 0.0;
    }
    // Exam time in seconds per question. For example, 30 minutes for 20 questions gives 1800 / 20
    // = 90; a mean response of 120 then yields 90 / 120 = 0.75.
    const double allowed = exam.timeForExam * 60.0 / exam.questionsInExam;
    return avgResponseTime <= allowed ? 1.0 : allowed / avgResponseTime;
}

double calculateExamReadiness(double coverage, double masteryLevel, double accuracy,
                              double timeReadiness, const ExamSettings& exam) {
    if (exam.percentageToPass <= 0) {
        return 0.0;
    }
    // percentageToPass is a percentage, so 70 becomes 0.7. An accuracy equal to the pass mark
    // leaves base unchanged, while a higher accuracy scales it up, but never past the coverage.
    const double passMark = exam.percentageToPass / 100;
    const double base =
        std::clamp(0.6 * masteryLevel + 0.2 * accuracy + 0.2 * timeReadiness, 0.0, 1.0);
    return std::clamp(std::min(coverage, base * (accuracy / passMark)), 0.0, 1.0);
}

}  // namespace trainer
