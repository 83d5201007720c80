#pragma once

// Base of a notifier: an entry's value made by a build step and changed by the notifier's own
// operations, which set the state (for example at once, before saving). Declared through a
// NotifierProvider; a build step that throws gives the error state.

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "state/async_value.h"
#include "state/entry.h"
#include "state/ref.h"

namespace trainer {

namespace detail {
template <class N, class K>
class NotifierEntry;
}

template <class T>
class Notifier {
public:
    using Value = T;

    virtual ~Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    // Makes the first value, deferred to the executor; runs again when a watched entry changes.
    virtual T build(Ref& ref) = 0;

    // The entry's state; loading once the entry let go of this notifier.
    AsyncValue<T> state() const { return m_entry ? m_entry->state() : AsyncValue<T>(); }

protected:
    Notifier() = default;

    // Changes the entry's state and tells its observers; ignored once the entry let go.
    void setState(AsyncValue<T> state) {
        if (m_entry) {
            m_entry->setState(std::move(state));
        }
    }
    void setData(T value) { setState(AsyncValue<T>::data(std::move(value))); }

    // Valid once the factory has returned (the factory gets its own Ref).
    Ref& ref() { return *m_ref; }

    // Runs the step now if the state holds data; while loading, once it does; after an error,
    // never. A step that throws gives the error state.
    void whenLoaded(std::function<void()> step) {
        m_waiting.push_back(std::move(step));
        stateChanged();
    }

private:
    template <class, class>
    friend class detail::NotifierEntry;

    void attach(detail::Entry<T>& entry) {
        m_entry = &entry;
        m_ref = &entry.ref();
    }
    void detach() {
        m_entry = nullptr;
        m_waiting.clear();
    }

    // Runs the waiting steps in order while the state holds data; drops them on an error. A step
    // that changes the state comes back here: the outer call goes on, so steps run one by one.
    void stateChanged() {
        if (m_runningSteps) {
            return;
        }
        m_runningSteps = true;
        while (!m_waiting.empty() && m_entry) {
            const AsyncValue<T> current = state();
            if (current.hasError()) {
                m_waiting.clear();
            }
            if (!current.hasData()) {
                break;
            }
            const std::function<void()> step = std::move(m_waiting.front());
            m_waiting.pop_front();
            std::string error;
            if (m_entry->runGuarded(step, error) == detail::EntryBase::Outcome::failed) {
                setState(AsyncValue<T>::error(std::move(error)));
            }
        }
        m_runningSteps = false;
    }

    detail::Entry<T>* m_entry = nullptr;
    Ref* m_ref = nullptr;
    std::deque<std::function<void()>> m_waiting;
    bool m_runningSteps = false;
};

}  // namespace trainer
