/*
 * Builds a side-menu address from string fields of an edition row; a missing field, or one that is
 * not a string, counts as empty.
 */
#include "app/dashboard/edition_links.h"
#include <nlohmann/json.hpp>

#include "domain/support/ascii_text.h"

namespace trainer {
namespace {

// Gives empty text for a missing key and for a value such as a number or null.
std::string textOf(const nlohmann::ordered_json& row, const std::string& key) {
    const auto found = row.find(key);
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool isAbsolute(const std::string& value) {
    const std::string lower = toLowerAscii(value);
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace

QUrl getFullUri(const nlohmann::ordered_json& editionRow, const std::string& key) {
    std::string value = textOf(editionRow, key);
    std::string website = textOf(editionRow, "website");
    if (isAbsolute(value)) {
        return QUrl(QString::fromStdString(value));
    }
    if (value.empty()) {
        return QUrl(QString::fromStdString(website));
    }
    if (!website.empty() && website.back() == '/') {
        website.pop_back();
    }
    if (value.front() == '/') {
        value.erase(0, 1);
    }
    return QUrl(QString::fromStdString(website + "/" + value));
}

}  // namespace trainer
