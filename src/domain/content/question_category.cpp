/*
 * Gives a question category its user-content test, its text and JSON forms and its std::hash, each
 * over the same seven members in declaration order.
 */
#include "domain/content/question_category.h"

#include "domain/content/user_content.h"
#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

bool QuestionCategory::isUserCreated() const {
    // Decided by the id alone through isUserContentId, unlike Question, which looks at the marker
    // in its parameters.
    return isUserContentId(id);
}

std::string QuestionCategory::toString() const {
    return TextForm("QuestionCategory")
        .field("id", id)
        .field("name", name)
        .field("type", type)
        .field("numberOfQuestionsInExam", numberOfQuestionsInExam)
        .field("sortindex", sortindex)
        .field("description", description)
        .field("logo", logo)
        .text();
}

Json QuestionCategory::toJson() const {
    // Keys are the member names as written, so sortindex stays lower-case beside the camel-case
    // numberOfQuestionsInExam.
    return Json::object({{"id", toJsonValue(id)},
                         {"name", toJsonValue(name)},
                         {"type", toJsonValue(type)},
                         {"numberOfQuestionsInExam", toJsonValue(numberOfQuestionsInExam)},
                         {"sortindex", toJsonValue(sortindex)},
                         {"description", toJsonValue(description)},
                         {"logo", toJsonValue(logo)}});
}

}  // namespace trainer

std::size_t std::hash<trainer::QuestionCategory>::operator()(
    const trainer::QuestionCategory& category) const noexcept {
    // Covers all seven members that the defaulted == compares, so equal categories hash alike.
    return trainer::hashValues(category.id, category.name, category.type,
                               category.numberOfQuestionsInExam, category.sortindex,
                               category.description, category.logo);
}
