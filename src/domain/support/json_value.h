#pragma once

// The JSON type that records are read from and written to, declared only: a header that names
// `Json` in its declarations includes this, and only the files that build or read JSON pay for
// the whole library (domain/support/json_reading.h).

#include <nlohmann/json_fwd.hpp>

namespace trainer {

// Every record keeps its keys in a fixed order, so all JSON goes through the ordered type.
using Json = nlohmann::ordered_json;

}  // namespace trainer
