#pragma once

// One question category of a quiz.

#include <cstddef>
#include <functional>
#include <string>

#include "domain/support/json_value.h"

namespace trainer {

struct QuestionCategory {
    int id = 0;  // the user's own from 10000 up
    std::string name{};
    std::string type{};  // free text kind; the import writes "imported"
    int numberOfQuestionsInExam = 0;
    int sortindex = 0;
    std::string description{};
    std::string logo{};  // picture name; may be empty

    bool isUserCreated() const;

    bool operator==(const QuestionCategory&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::QuestionCategory> {
    std::size_t operator()(const trainer::QuestionCategory& category) const noexcept;
};
