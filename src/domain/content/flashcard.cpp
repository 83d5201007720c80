/*
 * Gives a flashcard its text form and its JSON object, both built from term, definition and
 * category.
 */
#include "domain/content/flashcard.h"

#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

std::string Flashcard::toString() const {
    return TextForm("Flashcard")
        .field("term", term)
        .field("definition", definition)
        .field("category", category)
        .text();
}

Json Flashcard::toJson() const {
    // The JSON keys are the member names.
    return Json::object({{"term", toJsonValue(term)},
                         {"definition", toJsonValue(definition)},
                         {"category", toJsonValue(category)}});
}

}  // namespace trainer
