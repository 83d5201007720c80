#pragma once

// One quiz: its exam settings, supporting documents and content (shipped and the user's own).

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "domain/content/content_list.h"
#include "domain/content/explanation.h"
#include "domain/content/question.h"
#include "domain/content/question_category.h"
#include "domain/content/quiz_enums.h"
#include "domain/content/supporting_document_map.h"
#include "domain/support/json_value.h"

namespace trainer {

// The answers a question may have when the quiz's files do not say.
inline constexpr int kDefaultMaxNumberOfAnswers = 5;

struct Quiz {
    int id = 0;  // the same as its quiz list entry's id
    std::string name{};
    int quizCategoryId = 0;
    std::string language{};
    // Shipped first, then the user's own. A built quiz shares the shipped records with the
    // cache (ContentList); changing them changes this quiz only.
    ContentList<Question> questions{};
    ContentList<Explanation> explanations{};
    ContentList<QuestionCategory> categories{};
    bool canBeExported = false;
    double percentageToPassExam = 0.0;  // percent, 0 to 100
    int timeForExam = 0;                // minutes
    int enumeratorId = 0;
    int questionsInExam = 0;
    std::vector<QuestionType> allowedQuestionTypes{};  // the types the question editor offers
    int maxNumberOfAnswers = 0;
    SupportingDocumentMap supportingDocuments{};

    bool operator==(const Quiz&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::Quiz> {
    std::size_t operator()(const trainer::Quiz& quiz) const noexcept;
};
