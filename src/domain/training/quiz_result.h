#pragma once

// One completed training or exam run with its answers and score.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "domain/content/quiz_enums.h"
#include "domain/support/json_value.h"
#include "domain/support/local_date_time.h"
#include "domain/training/question_result.h"
#include "domain/training/quiz_score.h"

namespace trainer {

struct QuizResult {
    int id = 0;            // the quiz id, not a session id
    LocalDateTime date{};  // start of the run
    // The sums are wide: a question's score may be as large as an int, and counts again when it
    // is answered again.
    std::int64_t score = 0;  // sum of the scores of the correctly answered questions
    bool passed = false;
    std::int64_t timeNeeded = 0;     // seconds
    std::int64_t timeAvailable = 0;  // seconds
    bool wasCompleted = false;       // every question of the run has a result
    int totalQuestionsInSession = 0;
    QuizMode mode = QuizMode::TRAINING;
    double percentageToPass = 0.0;  // percent, 0 to 100
    int correctCount = 0;
    int answeredCount = 0;
    std::vector<QuestionResult> questionsInSession{};  // in the order the run recorded them
    std::optional<QuizScore> quizScore{};

    // The first nine keys are required; absent or null later keys take the defaults above.
    // Integers take any number, cut toward zero (the three sums within 64 bits, the others within
    // int). Throws JsonReadError.
    static QuizResult fromJson(const Json& json);

    bool operator==(const QuizResult&) const = default;
    std::string toString() const;
    Json toJson() const;
};

// The runs of a sessions file, in stored order. Throws JsonReadError naming the failing element.
std::vector<QuizResult> sessionsFromJson(const Json& json);

}  // namespace trainer

template <>
struct std::hash<trainer::QuizResult> {
    std::size_t operator()(const trainer::QuizResult& result) const noexcept;
};
