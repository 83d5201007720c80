#pragma once

// The overall figures of a quiz's statistics with the exam readiness, computed after every change
// and written to the overall statistics file.

#include "domain/support/json_value.h"
#include "domain/support/local_date_time.h"
#include "domain/training/exam_settings.h"
#include "domain/training/quiz_text_figures.h"
#include "domain/training/statistic_map.h"

namespace trainer {

// Field order is the file's key order; counts are integers, the rest reals.
struct OverallStatistics {
    int totalQuestions = 0;
    double avgResponseTime = 0.0;  // over the answered statistics
    double avgDifficulty = 0.0;
    double avgQuestionWords = 0.0;
    int totalAnswerWords = 0;
    int correctCount = 0;
    int wrongCount = 0;
    int forgottenCount = 0;
    int newCount = 0;
    double coverage = 0.0;  // answered share
    int favoriteCount = 0;
    int dueTodayCount = 0;        // due on today's calendar date
    int overdueCount = 0;         // due on an earlier date
    double masteryRate = 0.0;     // CORRECT share
    double masteryLevelCC = 0.0;  // share of histories ending with "CC"
    double timeReadiness = 0.0;
    double examReadiness = 0.0;

    bool operator==(const OverallStatistics&) const = default;
    Json toJson() const;
};

// All zeros without statistics. Word counts come from the quiz's questions by id; a statistic
// without its question adds no words.
OverallStatistics calculateOverallStatistics(const StatisticMap& statistics,
                                             const QuizTextFigures& quiz, const ExamSettings& exam,
                                             LocalDateTime now);

}  // namespace trainer
