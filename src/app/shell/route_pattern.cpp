/*
 * Matches a location against a route pattern. It splits both on '/' into segments and compares
 * them pair by pair, collecting the values that ':name' segments capture.
 */
#include "app/shell/route_pattern.h"

#include <vector>

namespace trainer {
namespace {

// Empty segments are dropped: "/a//b/" and "a/b" both give {"a","b"}, and "/" gives no segments.
std::vector<std::string> segmentsOf(const std::string& path) {
    std::vector<std::string> segments;
    std::string current;
    for (char c : path) {
        if (c == '/') {
            if (!current.empty()) {
                segments.push_back(current);
            }
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        segments.push_back(current);
    }
    return segments;
}

}  // namespace

std::optional<RouteParams> matchRoute(const std::string& pattern, const std::string& location) {
    const auto patternSegments = segmentsOf(pattern);
    const auto locationSegments = segmentsOf(location);
    // Each pattern segment takes exactly one location segment, so differing counts can never
    // match.
    if (patternSegments.size() != locationSegments.size()) {
        return std::nullopt;
    }
    RouteParams params;
    for (std::size_t i = 0; i < patternSegments.size(); ++i) {
        const std::string& expected = patternSegments[i];
        // A lone ":" has size 1 and is compared literally. A name used twice keeps the later
        // segment's value.
        if (expected.size() > 1 && expected.front() == ':') {
            params[expected.substr(1)] = locationSegments[i];
        } else if (expected != locationSegments[i]) {
            return std::nullopt;
        }
    }
    return params;
}

}  // namespace trainer
