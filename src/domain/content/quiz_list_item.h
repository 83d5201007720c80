#pragma once

// One entry of the quiz list, and the key of all per-quiz state: entries that differ in any
// field, a count included, key different state.

#include <cstddef>
#include <functional>
#include <string>

#include "domain/content/quiz_enums.h"
#include "domain/support/json_value.h"

namespace trainer {

// A default-built entry is what an empty JSON object reads as.
struct QuizListItem {
    int id = 0;
    std::string quizname = "Default";  // the stem of the content files is formed from it
    std::string description = "An empty default quiz";
    QuizType quiztype = QuizType::Trivia;
    QuizStatus quizstatus = QuizStatus::DRAFT;
    int numberOfQuestions = 0;
    int numberOfUserQuestions = 0;
    std::string logo{};
    std::string format = "csv";
    bool allowEdit = true;
    std::string language = "en";

    // Every key is optional and null counts as absent; an unknown type or status name reads as
    // the default. A value of the wrong JSON type throws JsonReadError.
    static QuizListItem fromJson(const Json& json);

    bool operator==(const QuizListItem&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::QuizListItem> {
    std::size_t operator()(const trainer::QuizListItem& item) const noexcept;
};
