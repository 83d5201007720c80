/*
 * Reads and writes a quiz list entry as JSON, and gives its text form and hash. fromJson and
 * toJson use the same eleven keys, so an entry written by toJson reads back equal.
 */
#include "domain/content/quiz_list_item.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

QuizListItem QuizListItem::fromJson(const Json& json) {
    const JsonObjectReader in(json, "QuizListItem");
    // A default-built entry supplies every fallback, so each absent or null key keeps its member's
    // initializer; an empty object gives id 0, quizname "Default", status DRAFT and language "en".
    const QuizListItem defaults;
    return {
        .id = in.integer("id", defaults.id),
        .quizname = in.text("quizname", defaults.quizname),
        .description = in.text("description", defaults.description),
        .quiztype = in.enumerationOrFallback("quiztype", defaults.quiztype),
        .quizstatus = in.enumerationOrFallback("quizstatus", defaults.quizstatus),
        .numberOfQuestions = in.integer("number_of_questions", defaults.numberOfQuestions),
        .numberOfUserQuestions =
            in.integer("number_of_user_questions", defaults.numberOfUserQuestions),
        .logo = in.text("logo", defaults.logo),
        .format = in.text("format", defaults.format),
        .allowEdit = in.boolean("allow_edit", defaults.allowEdit),
        .language = in.text("language", defaults.language),
    };
}

// Uses the C++ member names, not the JSON keys, for log output.
std::string QuizListItem::toString() const {
    return TextForm("QuizListItem")
        .field("id", id)
        .field("quizname", quizname)
        .field("description", description)
        .field("quiztype", quiztype)
        .field("quizstatus", quizstatus)
        .field("numberOfQuestions", numberOfQuestions)
        .field("numberOfUserQuestions", numberOfUserQuestions)
        .field("logo", logo)
        .field("format", format)
        .field("allowEdit", allowEdit)
        .field("language", language)
        .text();
}

// Writes every field, defaults included, so the stored entry never depends on fromJson's
// fallbacks.
Json QuizListItem::toJson() const {
    return Json::object({{"id", toJsonValue(id)},
                         {"quizname", toJsonValue(quizname)},
                         {"description", toJsonValue(description)},
                         {"quiztype", toJsonValue(quiztype)},
                         {"quizstatus", toJsonValue(quizstatus)},
                         {"number_of_questions", toJsonValue(numberOfQuestions)},
                         {"number_of_user_questions", toJsonValue(numberOfUserQuestions)},
                         {"logo", toJsonValue(logo)},
                         {"format", toJsonValue(format)},
                         {"allow_edit", toJsonValue(allowEdit)},
                         {"language", toJsonValue(language)}});
}

}  // namespace trainer

// Hashes all eleven fields compared by operator==, so entries differing in any field, a count
// included, are meant as different keys.
std::size_t std::hash<trainer::QuizListItem>::operator()(
    const trainer::QuizListItem& item) const noexcept {
    return trainer::hashValues(item.id, item.quizname, item.description, item.quiztype,
                               item.quizstatus, item.numberOfQuestions, item.numberOfUserQuestions,
                               item.logo, item.format, item.allowEdit, item.language);
}
