#pragma once

// The preferences store shared by the entries that keep the user's choices. The program gives it
// with `container.provide(preferencesProvider, store)`; read without that, the entry fails.

#include <memory>

#include "domain/support/preferences.h"
#include "state/provider.h"

namespace trainer {

extern const Provider<std::shared_ptr<Preferences>> preferencesProvider;

}  // namespace trainer
