/*
 * Gives a question its user-content test, its text and JSON forms and its std::hash. The text
 * form, the JSON object and the hash all walk the same thirteen members in declaration order, the
 * media references through toOptional.
 */
#include "domain/content/question.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

bool Question::isUserCreated() const {
    // A question with no parameters is never the user's; any present parameters without the
    // "author:app" marker make it so, for example "author:user".
    return parameters && parameters->find("author:app") == std::string::npos;
}

std::string Question::toString() const {
    return TextForm("Question")
        .field("id", id)
        .field("questionCategoryId", questionCategoryId)
        .field("questionType", questionType)
        .field("difficulty", difficulty)
        .field("text", text)
        .field("parameters", parameters)
        .field("imageUrl", imageUrl.toOptional())
        .field("audioUrl", audioUrl.toOptional())
        .field("videoUrl", videoUrl.toOptional())
        .field("explanationId", explanationId)
        .field("score", score)
        .field("mandatory", mandatory)
        .field("answers", answers)
        .text();
}

Json Question::toJson() const {
    // The keys are the member names as written in the struct, each value converted by toJsonValue.
    return Json::object({{"id", toJsonValue(id)},
                         {"questionCategoryId", toJsonValue(questionCategoryId)},
                         {"questionType", toJsonValue(questionType)},
                         {"difficulty", toJsonValue(difficulty)},
                         {"text", toJsonValue(text)},
                         {"parameters", toJsonValue(parameters)},
                         {"imageUrl", toJsonValue(imageUrl.toOptional())},
                         {"audioUrl", toJsonValue(audioUrl.toOptional())},
                         {"videoUrl", toJsonValue(videoUrl.toOptional())},
                         {"explanationId", toJsonValue(explanationId)},
                         {"score", toJsonValue(score)},
                         {"mandatory", toJsonValue(mandatory)},
                         {"answers", toJsonValue(answers)}});
}

}  // namespace trainer

std::size_t std::hash<trainer::Question>::operator()(
    const trainer::Question& question) const noexcept {
    // Hashes every member that the defaulted == compares, so a change to the members must be made
    // here, in toString and in toJson alike.
    return trainer::hashValues(question.id, question.questionCategoryId, question.questionType,
                               question.difficulty, question.text, question.parameters,
                               question.imageUrl.toOptional(), question.audioUrl.toOptional(),
                               question.videoUrl.toOptional(), question.explanationId,
                               question.score, question.mandatory, question.answers);
}
