#pragma once

// Builds a Quiz from its metadata JSON object and its three parsed content files: the shipped
// metadata with its exam settings and supporting documents, or the user's own metadata.

#include <string_view>
#include <vector>

#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"

namespace trainer {

struct QuizContentLists {
    std::vector<QuestionCategory> categories;
    std::vector<Explanation> explanations;
    std::vector<Question> questions;
};

// "id" and "name" required, the other keys optional; a key of the wrong JSON type throws
// JsonReadError, except "supporting_documents", whose faults only leave documents out. The
// questions in the exam are the categories' sum unless there is no category. Logs as it goes.
Quiz buildShippedQuiz(std::string_view stem, const Json& metadata, QuizContentLists content);

// "id", "name" and "language" required; no supporting documents. Throws JsonReadError.
Quiz buildUserQuiz(const Json& metadata, QuizContentLists content);

// The user's content of an entry when nothing is stored: no content, no allowed question types,
// most answers 5.
Quiz emptyUserQuiz(const QuizListItem& entry);

}  // namespace trainer
