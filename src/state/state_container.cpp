#include "state/state_container.h"

namespace trainer {

StateContainer::~StateContainer() {
    // Retire every entry first, so that dropping one's dependencies finds the others still whole.
    for (auto& [declaration, store] : m_stores) {
        store->retireAll();
    }
}

void StateContainer::retireLater(std::shared_ptr<detail::EntryBase> entry) {
    entry->retire();
    m_executor.post([entry = std::move(entry)] {});
}

}  // namespace trainer
