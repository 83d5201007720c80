#pragma once

// The outcome of one question import, built once by the import and never stored. It has no
// value equality: two results are the same only when they are the same object.

#include <string>
#include <vector>

#include "domain/content/explanation.h"
#include "domain/content/question.h"
#include "domain/content/question_category.h"

namespace trainer {

struct ImportResult {
    bool success = false;   // at least one question was imported
    std::string message{};  // the outcome in one line
    std::vector<std::string> details{};
    std::vector<Question> questions{};  // the user's own, by the author marker
    std::vector<QuestionCategory> categories{};
    std::vector<Explanation> explanations{};
    std::vector<std::string> errors{};  // one line per rejected row
};

}  // namespace trainer
