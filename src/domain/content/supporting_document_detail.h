#pragma once

// One supporting document of a quiz, as the quiz metadata describes it.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "domain/content/quiz_enums.h"
#include "domain/support/json_value.h"

namespace trainer {

struct SupportingDocumentDetail {
    std::string title{};
    std::string name{};  // the file name part that the document lookup uses
    DocumentDisplayType displayType = DocumentDisplayType::external;
    std::optional<std::string> extension{};  // comma-separated extensions to try, in order

    // "title" and "name" are required texts; "display_type" is a stored name, absent or null
    // reading as external; "extension" is a text or absent. Anything else throws JsonReadError.
    static SupportingDocumentDetail fromJson(const Json& json);

    bool operator==(const SupportingDocumentDetail&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::SupportingDocumentDetail> {
    std::size_t operator()(const trainer::SupportingDocumentDetail& detail) const noexcept;
};
