/*
 * Converts one answered question of a run to and from a JSON object, renders it as text for logs,
 * and hashes it. All four functions handle the same seven fields under the same names. fromJson
 * and toJson must keep matching keys for a written result to read back.
 */
#include "domain/training/question_result.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

QuestionResult QuestionResult::fromJson(const Json& json) {
    // Every field is read as required; a missing or mistyped key throws JsonReadError, as the
    // header states.
    const JsonObjectReader in(json, "QuestionResult");
    return {
        .questionId = in.truncatedInteger("questionId"),
        .givenAnswerIds = in.list("givenAnswerIds", readTruncatedInteger),
        .timeForResponse = in.real("timeForResponse"),
        .answeredCorrectly = in.boolean("answeredCorrectly"),
        .previewText = in.text("previewText"),
        .markedFavorite = in.boolean("markedFavorite"),
        .markedReview = in.boolean("markedReview"),
    };
}

std::string QuestionResult::toString() const {
    return TextForm("QuestionResult")
        .field("questionId", questionId)
        .field("givenAnswerIds", givenAnswerIds)
        .field("timeForResponse", timeForResponse)
        .field("answeredCorrectly", answeredCorrectly)
        .field("previewText", previewText)
        .field("markedFavorite", markedFavorite)
        .field("markedReview", markedReview)
        .text();
}

Json QuestionResult::toJson() const {
    // Each field is written under the key fromJson reads it from, so the output reads back to an
    // equal result.
    return Json::object({{"questionId", toJsonValue(questionId)},
                         {"givenAnswerIds", toJsonValue(givenAnswerIds)},
                         {"timeForResponse", toJsonValue(timeForResponse)},
                         {"answeredCorrectly", toJsonValue(answeredCorrectly)},
                         {"previewText", toJsonValue(previewText)},
                         {"markedFavorite", toJsonValue(markedFavorite)},
                         {"markedReview", toJsonValue(markedReview)}});
}

}  // namespace trainer

// Hashes every field that the defaulted operator== compares, so equal results always hash equally.
std::size_t std::hash<trainer::QuestionResult>::operator()(
    const trainer::QuestionResult& r) const noexcept {
    return trainer::hashValues(r.questionId, r.givenAnswerIds, r.timeForResponse,
                               r.answeredCorrectly, r.previewText, r.markedFavorite,
                               r.markedReview);
}
