#pragma once

// Path patterns of the route table: fixed segments and ":name" segments that capture a value.

#include <map>
#include <optional>
#include <string>

namespace trainer {

using RouteParams = std::map<std::string, std::string>;

// The captured segments when the location matches the pattern, else none. A query or fragment is
// not part of a location. "/edit-quiz/:id" matches "/edit-quiz/12" (id = "12") and not
// "/edit-quiz".
std::optional<RouteParams> matchRoute(const std::string& pattern, const std::string& location);

}  // namespace trainer
