#pragma once

// The settings of the training and exam runs of one quiz.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "domain/content/quiz_enums.h"
#include "domain/support/json_value.h"
#include "domain/support/local_date_time.h"

namespace trainer {

// A default-built set is what an empty JSON object reads as (the per-key defaults). The set for
// a quiz without a stored file is the parameters store's own.
struct QuizParameters {
    std::string setName = "TRAINING";
    bool submitAnswerOnClick = false;
    bool showCorrectOnSubmit = true;
    bool autoNextQuestion = false;
    int maxAnswerAttempts = 1;
    int timeInMin = 0;  // 0 = no limit
    int questionsInSession = 10;
    double percentageToPass = 0.0;
    std::vector<StopCondition> stopConditions{StopCondition::ALL_ANSWERED};
    StopCondition currentStopCondition = StopCondition::ALL_ANSWERED;
    std::vector<QuestionPriority> questionPriorityOrder{
        QuestionPriority::NEW, QuestionPriority::WRONG, QuestionPriority::FORGOTTEN,
        QuestionPriority::FAVORITES, QuestionPriority::CORRECT};
    bool allowSkip = false;
    bool allowBack = false;
    bool allowRetryQuiz = false;
    bool allowReview = false;
    bool showDetailedQuestionStats = true;
    bool usePriorityOrder = false;
    std::optional<LocalDateTime> examDate{};

    // Every key is optional and null counts as absent; the integers take any number, cut toward
    // zero. A wrong JSON type, an unknown stored name or an exam date that is not ISO 8601 throws
    // JsonReadError.
    static QuizParameters fromJson(const Json& json);

    bool operator==(const QuizParameters&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::QuizParameters> {
    std::size_t operator()(const trainer::QuizParameters& parameters) const noexcept;
};
