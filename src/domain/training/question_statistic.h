#pragma once

// The stored learning state of one question.

#include <cstddef>
#include <functional>
#include <string>

#include "content/quiz_enums.h"
#include "support/json_reading.h"
#include "support/local_date_time.h"

namespace trainer {

// Defaults are those of a stored object that lacks the key.
struct QuestionStatistic {
    int questionId = 0;
    int categoryId = 0;
    int numberOfAnswers = 4;
    double questionLengthFactor = 1.0;  // words of the question / the quiz's average
    double answerLengthFactor = 1.0;    // words per answer / the quiz's average
    QuestionDifficulty difficulty = QuestionDifficulty::EASY;  // copied from the question
    double userDifficulty = 0.0;                               // learned difficulty
    double avgResponseTime = 0.0;                              // seconds
    std::string questionAnswerHistory{};  // "C" or "W" per answer, oldest first, at most 20
    bool isFavorite = false;
    QuestionAnswerStatus questionStatus = QuestionAnswerStatus::NEW;
    LocalDateTime lastTrained{};
    LocalDateTime nextTraining{};

    // questionId, categoryId, lastTrained and nextTraining are required; an absent or null
    // optional key takes the default. Throws JsonReadError.
    static QuestionStatistic fromJson(const Json& json);

    // Mastered: the last two answers were correct.
    bool isMastered() const { return questionAnswerHistory.ends_with("CC"); }

    bool operator==(const QuestionStatistic&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::QuestionStatistic> {
    std::size_t operator()(const trainer::QuestionStatistic& statistic) const noexcept;
};
