/*
 * Declares the kept csvListProvider family: each path is loaded once with loadTabularList through
 * AssetLoader's shared instance.
 */
#include "state/csv_list_provider.h"

#include "domain/content/asset_loader.h"
#include "state/state_container.h"

namespace trainer {

const Provider<std::vector<ListEntry>, std::string> csvListProvider{
    "csvListProvider",
    [](Ref&, const std::string& path) { return loadTabularList(AssetLoader::instance(), path); },
    {.kept = true}};

}  // namespace trainer
