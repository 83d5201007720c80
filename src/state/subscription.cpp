/*
 * Holds a weak pointer to an entry and the id of one listener on it. Ending the hold asks a
 * still-living entry to drop that id. A hold that is default-made, moved from or already reset
 * ends nothing.
 */
#include "state/subscription.h"

#include "state/entry.h"

namespace trainer {

Subscription::Subscription(std::weak_ptr<detail::EntryBase> entry, std::uint64_t id)
    : m_entry(std::move(entry)), m_id(id) {}

Subscription::Subscription(Subscription&& other) noexcept
    : m_entry(std::move(other.m_entry)), m_id(other.m_id) {
    // Leaves the source empty, so its destructor or reset ends nothing that this hold now owns.
    other.m_entry.reset();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Ends this hold's own observation first, so the entry it watched loses a listener before
        // the other's is taken over.
        reset();
        m_entry = std::move(other.m_entry);
        m_id = other.m_id;
        other.m_entry.reset();
    }
    return *this;
}

Subscription::~Subscription() {
    reset();
}

void Subscription::reset() {
    // An entry already destroyed has nothing to end; the lock fails and only the pointer is
    // cleared.
    if (const auto entry = m_entry.lock()) {
        entry->endSubscription(m_id);
    }
    m_entry.reset();
}

bool Subscription::observes(const detail::EntryBase* entry) const {
    return m_entry.lock().get() == entry;
}

}  // namespace trainer
