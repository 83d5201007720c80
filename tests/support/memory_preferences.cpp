/*
 * Keeps each preference under its key as either an int or a string; each getter gives a value only
 * when the stored kind matches the kind asked for.
 */
#include "tests/support/memory_preferences.h"

namespace trainer::testing {
namespace {

template <class T, class Map>
std::optional<T> find(const Map& values, const std::string& key) {
    const auto found = values.find(key);
    // A key set with setText reads as absent through integer(), and the other way round, just like
    // a key that was never set.
    if (found == values.end() || !std::holds_alternative<T>(found->second)) {
        return std::nullopt;
    }
    return std::get<T>(found->second);
}

}  // namespace

std::optional<int> MemoryPreferences::integer(const std::string& key) const {
    return find<int>(m_values, key);
}

std::optional<std::string> MemoryPreferences::text(const std::string& key) const {
    return find<std::string>(m_values, key);
}

}  // namespace trainer::testing
