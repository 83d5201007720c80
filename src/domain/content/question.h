#pragma once

// One question of a quiz with its answer options.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "domain/content/answer.h"
#include "domain/content/quiz_enums.h"
#include "domain/support/json_value.h"
#include "domain/support/rare_text.h"

namespace trainer {

struct Question {
    int id = 0;
    int questionCategoryId = 0;  // 0 when unknown
    QuestionType questionType = QuestionType::SINGLE_CHOICE;
    QuestionDifficulty difficulty = QuestionDifficulty::MODERATE;
    std::string text{};
    std::optional<std::string> parameters{};  // markers: "author:app" shipped, "author:user" own
    // Media references: no reader of this system sets them, so they take one pointer each.
    RareText imageUrl{};
    RareText audioUrl{};
    RareText videoUrl{};
    int explanationId = 0;  // 0 when the question has none
    int score = 0;
    bool mandatory = false;
    std::vector<Answer> answers{};

    // The user's own question: its parameters are present and lack "author:app".
    bool isUserCreated() const;

    bool operator==(const Question&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::Question> {
    std::size_t operator()(const trainer::Question& question) const noexcept;
};
