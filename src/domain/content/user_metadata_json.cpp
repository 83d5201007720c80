/*
 * Builds the JSON object of a quiz's user metadata file from its settings, and adds the three
 * record counts only when they are given.
 */
#include "domain/content/user_metadata_json.h"

#include "domain/support/ascii_text.h"
#include "domain/support/json_reading.h"
#include "domain/support/stored_enum.h"

namespace trainer {

Json userMetadataJson(const Quiz& quiz, const std::optional<StoredContentCounts>& counts) {
    Json types = Json::array();
    // The types go in the quiz's order as lower-cased stored names; an empty set still writes the
    // key, as an empty array.
    for (QuestionType type : quiz.allowedQuestionTypes) {
        types.push_back(toLowerAscii(storedName(type)));
    }
    Json json{{"id", quiz.id},
              {"name", quiz.name},
              {"language", quiz.language},
              {"percentage_to_pass_exam", quiz.percentageToPassExam},
              {"time_for_exam", quiz.timeForExam},
              {"questions_in_exam", quiz.questionsInExam}};
    // Without counts the three count keys are absent rather than zero.
    if (counts) {
        json["user_questions_count"] = counts->questions;
        json["user_categories_count"] = counts->categories;
        json["user_explanations_count"] = counts->explanations;
    }
    json["allowed_question_types"] = std::move(types);
    json["max_number_of_answers"] = quiz.maxNumberOfAnswers;
    return json;
}

}  // namespace trainer
