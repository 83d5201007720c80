/*
 * Reads a text entry of a map argument through entryAs, treating an empty string like a missing
 * entry.
 */
#include "app/shell/route_arguments.h"

namespace trainer {

std::optional<std::string> nonEmptyText(const std::any& argument, const std::string& key) {
    auto text = entryAs<std::string>(argument, key);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace trainer
