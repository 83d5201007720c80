#pragma once

// What a builder or notifier sees of the container: other entries to read, watch or await.

#include "state/async_value.h"
#include "state/handle.h"

namespace trainer {

class StateContainer;

namespace detail {
class EntryBase;
}

class Ref {
public:
    Ref(StateContainer& container, detail::EntryBase& entry)
        : m_container(container), m_entry(entry) {}
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // The other entry's current state, without observing it.
    template <class H>
    AsyncValue<ValueOf<H>> read(const H& handle) const;

    // The other entry's current state; this entry keeps it alive and builds again when it changes.
    template <class H>
    AsyncValue<ValueOf<H>> watch(const H& handle);

    // Watches the other entry and returns its value. Until it has one, this entry stays loading;
    // its error becomes this entry's error. Call it in a build step, before costly work, since the
    // step runs again once the value arrives.
    template <class H>
    ValueOf<H> await(const H& handle);

    // As await, but only the first value counts: once the other entry has a value or an error,
    // its later changes do not build this entry again. This entry still keeps it alive, so it can
    // be read while this entry lives.
    template <class H>
    ValueOf<H> awaitOnce(const H& handle);

private:
    StateContainer& m_container;
    detail::EntryBase& m_entry;
};

}  // namespace trainer
