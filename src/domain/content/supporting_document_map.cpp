/*
 * Keeps supporting documents as a vector of key and detail pairs. set and find search it linearly
 * by key, which keeps keys unique and preserves insertion order. Equality and hash ignore that
 * order; toString and toJson follow it.
 */
#include "domain/content/supporting_document_map.h"

#include <algorithm>

#include "domain/support/hash.h"
#include "domain/support/json_reading.h"

namespace trainer {

// Going through set is what makes a repeated key keep its first slot and last value: {a:x, b:y,
// a:z} becomes {a:z, b:y}.
SupportingDocumentMap::SupportingDocumentMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        set(entry.first, entry.second);
    }
}

void SupportingDocumentMap::set(std::string key, SupportingDocumentDetail detail) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.first == key; });
    if (found != m_entries.end()) {
        found->second = std::move(detail);
    } else {
        m_entries.emplace_back(std::move(key), std::move(detail));
    }
}

const SupportingDocumentDetail* SupportingDocumentMap::find(std::string_view key) const {
    for (const Entry& entry : m_entries) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

bool operator==(const SupportingDocumentMap& a, const SupportingDocumentMap& b) {
    // Keys are unique, so equal sizes and every entry of one found in the other suffice.
    return a.size() == b.size() && std::all_of(a.begin(), a.end(), [&](const auto& entry) {
               const SupportingDocumentDetail* other = b.find(entry.first);
               return other != nullptr && *other == entry.second;
           });
}

// Summing the per-entry hashes makes the result independent of order, so maps equal under
// operator== hash equally; the size seeds the sum.
std::size_t SupportingDocumentMap::hash() const {
    std::size_t sum = m_entries.size();
    for (const Entry& entry : m_entries) {
        sum += hashValues(entry.first, entry.second);
    }
    return sum;
}

std::string SupportingDocumentMap::toString() const {
    std::string text = "{";
    for (const Entry& entry : m_entries) {
        // A text still of size 1 holds only the brace, so no separator goes before the first
        // entry.
        text += text.size() == 1 ? "" : ", ";
        text += entry.first + ": " + entry.second.toString();
    }
    return text + "}";
}

Json SupportingDocumentMap::toJson() const {
    Json object = Json::object();
    for (const Entry& entry : m_entries) {
        object[entry.first] = entry.second.toJson();
    }
    return object;
}

}  // namespace trainer
