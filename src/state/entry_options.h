#pragma once

// How an entry of the state container lives and builds, and the key of entries that have none.

#include <variant>

namespace trainer {

// The key of a declaration that is not a keyed family.
using NoKey = std::monostate;

struct EntryOptions {
    // Kept entries stay when no one observes them; others are released at the executor's next turn.
    bool kept = false;
    // Built at once on first use (for shared services); otherwise the build is deferred to the
    // executor, so observers see loading first.
    bool immediate = false;
};

}  // namespace trainer
