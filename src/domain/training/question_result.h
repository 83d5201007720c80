#pragma once

// One answered question of a run.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "domain/support/json_value.h"

namespace trainer {

struct QuestionResult {
    int questionId = 0;
    std::vector<int> givenAnswerIds{};  // the answers the learner chose
    double timeForResponse = 0.0;       // seconds
    bool answeredCorrectly = false;     // the chosen set equals the set of correct answers
    std::string previewText{};          // the question text, shortened for lists
    bool markedFavorite = false;        // the favourite mark at the end of the run
    bool markedReview = false;

    // Every key is required; integers take any number, cut toward zero. Throws JsonReadError.
    static QuestionResult fromJson(const Json& json);

    bool operator==(const QuestionResult&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::QuestionResult> {
    std::size_t operator()(const trainer::QuestionResult& result) const noexcept;
};
