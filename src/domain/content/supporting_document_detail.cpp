/*
 * Converts a SupportingDocumentDetail to and from its JSON object, renders it as text through
 * TextForm and hashes all four fields for std::hash.
 */
#include "domain/content/supporting_document_detail.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

SupportingDocumentDetail SupportingDocumentDetail::fromJson(const Json& json) {
    const JsonObjectReader in(json, "SupportingDocumentDetail");
    // Fields are looked up by key, so the order of keys in the JSON object does not matter.
    return {
        .title = in.text("title"),
        .name = in.text("name"),
        .displayType = in.enumeration("display_type", DocumentDisplayType::external),
        .extension = in.optionalText("extension"),
    };
}

std::string SupportingDocumentDetail::toString() const {
    return TextForm("SupportingDocumentDetail")
        .field("title", title)
        .field("name", name)
        .field("displayType", displayType)
        .field("extension", extension)
        .text();
}

Json SupportingDocumentDetail::toJson() const {
    // Uses the same snake_case keys that fromJson reads, while toString labels the field
    // displayType.
    return Json::object({{"title", toJsonValue(title)},
                         {"name", toJsonValue(name)},
                         {"display_type", toJsonValue(displayType)},
                         {"extension", toJsonValue(extension)}});
}

}  // namespace trainer

std::size_t std::hash<trainer::SupportingDocumentDetail>::operator()(
    const trainer::SupportingDocumentDetail& detail) const noexcept {
    // Hashes the same four fields that operator== compares, so equal details hash equally.
    return trainer::hashValues(detail.title, detail.name, detail.displayType, detail.extension);
}
