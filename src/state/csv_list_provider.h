#pragma once

// The entries of a tabular list document, keyed by its asset path, read through the shared
// AssetLoader once per path and kept for the life of the process, failures included.

#include <string>
#include <vector>

#include "domain/documents/tabular_list.h"
#include "state/provider.h"

namespace trainer {

extern const Provider<std::vector<ListEntry>, std::string> csvListProvider;

}  // namespace trainer
