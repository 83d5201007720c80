/*
 * The overloads of hashValue for optional and vector are declared before hashValues, so that its
 * fold finds them for nested types such as a vector of optionals.
 */
#pragma once

// Combines the hashes of a record's fields, in field order, so equal records hash equally.

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "domain/support/local_date_time.h"

namespace trainer {

inline void hashCombine(std::size_t& seed, std::size_t hash) {
    // The added constant and the shifts of seed make the result depend on order: combining a then
    // b differs from b then a.
    seed ^= hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <typename T>
std::size_t hashValue(const T& value) {
    return std::hash<T>{}(value);
}

inline std::size_t hashValue(LocalDateTime value) {
    // Hashes the count since the epoch, so equal LocalDateTime values give equal hashes.
    return std::hash<LocalDateTime::rep>{}(value.time_since_epoch().count());
}

template <typename T>
std::size_t hashValue(const std::optional<T>& value);
template <typename T>
std::size_t hashValue(const std::vector<T>& values);

// Hash of all values in order.
template <typename... T>
std::size_t hashValues(const T&... values) {
    std::size_t seed = 0;
    (hashCombine(seed, hashValue(values)), ...);
    return seed;
}

template <typename T>
std::size_t hashValue(const std::optional<T>& value) {
    // The flag keeps an empty optional apart from one holding a value.
    return value ? hashValues(true, *value) : hashValue(false);
}

template <typename T>
std::size_t hashValue(const std::vector<T>& values) {
    // Seeding with the size keeps apart vectors that differ in length: {} gives 0, while {0}
    // starts at 1 before its element is combined.
    std::size_t seed = values.size();
    for (const T& element : values) {
        hashCombine(seed, hashValue(element));
    }
    return seed;
}

}  // namespace trainer
