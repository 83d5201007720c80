#pragma once

// The built-in table of editions: one row of settings per edition name, plus a default row for
// a name that matches none. A row maps key texts to values of mixed types, in a fixed key order.

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace trainer {

// The row of the edition with exactly this name (case-sensitive), or the default row.
nlohmann::ordered_json editionRow(std::string_view editionName);

}  // namespace trainer
