/*
 * Gives an explanation its text form, its JSON object and its hash, each built from the same six
 * fields. isUserCreated decides by the id alone, through isUserContentId.
 */
#include "domain/content/explanation.h"

#include "domain/content/user_content.h"
#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

bool Explanation::isUserCreated() const {
    return isUserContentId(id);
}

std::string Explanation::toString() const {
    return TextForm("Explanation")
        .field("id", id)
        .field("name", name)
        .field("text", text)
        .field("ref", ref)
        .field("imagename", imagename)
        .field("inGlossar", inGlossar)
        .text();
}

Json Explanation::toJson() const {
    // The keys are the member names, inGlossar included; the optional imagename goes through
    // toJsonValue like the rest.
    return Json::object({{"id", toJsonValue(id)},
                         {"name", toJsonValue(name)},
                         {"text", toJsonValue(text)},
                         {"ref", toJsonValue(ref)},
                         {"imagename", toJsonValue(imagename)},
                         {"inGlossar", toJsonValue(inGlossar)}});
}

}  // namespace trainer

std::size_t std::hash<trainer::Explanation>::operator()(
    const trainer::Explanation& explanation) const noexcept {
    // Hashes exactly the fields that the defaulted operator== compares, so equal explanations hash
    // equally.
    return trainer::hashValues(explanation.id, explanation.name, explanation.text, explanation.ref,
                               explanation.imagename, explanation.inGlossar);
}
