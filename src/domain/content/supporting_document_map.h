#pragma once

// A quiz's supporting documents by key, in the order of the quiz metadata. Two maps are equal
// when they hold the same entries, whatever their order.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/content/supporting_document_detail.h"
#include "domain/support/json_value.h"

namespace trainer {

class SupportingDocumentMap {
public:
    using Entry = std::pair<std::string, SupportingDocumentDetail>;

    SupportingDocumentMap() = default;
    // A repeated key keeps its first position and its last value.
    SupportingDocumentMap(std::initializer_list<Entry> entries);

    // Appends the entry, or replaces the value of an existing key in its place.
    void set(std::string key, SupportingDocumentDetail detail);
    // None when no entry has the key.
    const SupportingDocumentDetail* find(std::string_view key) const;

    const std::vector<Entry>& entries() const { return m_entries; }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    friend bool operator==(const SupportingDocumentMap& a, const SupportingDocumentMap& b);
    // Independent of the entries' order, like equality.
    std::size_t hash() const;
    // "{key: SupportingDocumentDetail(...), ...}"
    std::string toString() const;
    // An object from key to document, in order.
    Json toJson() const;

private:
    std::vector<Entry> m_entries;
};

}  // namespace trainer

template <>
struct std::hash<trainer::SupportingDocumentMap> {
    std::size_t operator()(const trainer::SupportingDocumentMap& map) const noexcept {
        return map.hash();
    }
};
