/*
 * Text, JSON and hash forms of a quiz, each built from all fifteen fields of Quiz in declaration
 * order. toString and the hash use the C++ member names, while toJson writes snake_case keys such
 * as "quiz_category_id". A field added to Quiz is covered by the defaulted operator== at once, but
 * must be added here by hand to all three forms.
 */
#include "domain/content/quiz.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

// Reads as a labelled field list for logs and test failures; nested lists and maps are written
// through TextForm's own field overloads.
std::string Quiz::toString() const {
    return TextForm("Quiz")
        .field("id", id)
        .field("name", name)
        .field("quizCategoryId", quizCategoryId)
        .field("language", language)
        .field("questions", questions)
        .field("explanations", explanations)
        .field("categories", categories)
        .field("canBeExported", canBeExported)
        .field("percentageToPassExam", percentageToPassExam)
        .field("timeForExam", timeForExam)
        .field("enumeratorId", enumeratorId)
        .field("questionsInExam", questionsInExam)
        .field("allowedQuestionTypes", allowedQuestionTypes)
        .field("maxNumberOfAnswers", maxNumberOfAnswers)
        .field("supportingDocuments", supportingDocuments)
        .text();
}

// Each key here is the stored name of its field, so renaming one changes what earlier saved JSON
// is read against.
Json Quiz::toJson() const {
    return Json::object({{"id", toJsonValue(id)},
                         {"name", toJsonValue(name)},
                         {"quiz_category_id", toJsonValue(quizCategoryId)},
                         {"language", toJsonValue(language)},
                         {"questions", toJsonValue(questions)},
                         {"explanations", toJsonValue(explanations)},
                         {"categories", toJsonValue(categories)},
                         {"can_be_exported", toJsonValue(canBeExported)},
                         {"percentage_to_pass_exam", toJsonValue(percentageToPassExam)},
                         {"time_for_exam", toJsonValue(timeForExam)},
                         {"enumerator_id", toJsonValue(enumeratorId)},
                         {"questions_in_exam", toJsonValue(questionsInExam)},
                         {"allowed_question_types", toJsonValue(allowedQuestionTypes)},
                         {"max_number_of_answers", toJsonValue(maxNumberOfAnswers)},
                         {"supporting_documents", toJsonValue(supportingDocuments)}});
}

}  // namespace trainer

// Hashes the same fifteen fields that operator== compares, so quizzes that compare equal hash
// equal; a field left out here would still keep that rule but collide more.
std::size_t std::hash<trainer::Quiz>::operator()(const trainer::Quiz& quiz) const noexcept {
    return trainer::hashValues(quiz.id, quiz.name, quiz.quizCategoryId, quiz.language,
                               quiz.questions, quiz.explanations, quiz.categories,
                               quiz.canBeExported, quiz.percentageToPassExam, quiz.timeForExam,
                               quiz.enumeratorId, quiz.questionsInExam, quiz.allowedQuestionTypes,
                               quiz.maxNumberOfAnswers, quiz.supportingDocuments);
}
