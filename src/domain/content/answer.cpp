/*
 * Gives Answer a debug text, a JSON object of its four fields, and a std::hash over the same four
 * fields that operator== compares, so equal answers hash equally.
 */
#include "domain/content/answer.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

std::string Answer::toString() const {
    return TextForm("Answer")
        .field("id", id)
        .field("isCorrect", isCorrect)
        .field("text", text)
        .field("score", score)
        .text();
}

Json Answer::toJson() const {
    return Json::object({{"id", toJsonValue(id)},
                         {"isCorrect", toJsonValue(isCorrect)},
                         {"text", toJsonValue(text)},
                         {"score", toJsonValue(score)}});
}

}  // namespace trainer

// Specialized in namespace std so that Answer can key unordered containers directly.
std::size_t std::hash<trainer::Answer>::operator()(const trainer::Answer& answer) const noexcept {
    return trainer::hashValues(answer.id, answer.isCorrect, answer.text, answer.score);
}
