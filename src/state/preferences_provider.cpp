/*
 * Declares the kept, immediate preferences entry; its builder throws every time, so a usable value
 * comes only from container.provide.
 */
#include "state/preferences_provider.h"

#include <stdexcept>

namespace trainer {

const Provider<std::shared_ptr<Preferences>> preferencesProvider{
    "preferencesProvider",
    [](Ref&) -> std::shared_ptr<Preferences> {
        throw std::logic_error("No preferences store was provided");
    },
    {.kept = true, .immediate = true}};

}  // namespace trainer
