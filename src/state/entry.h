#pragma once

// Inside the state container: one live entry with its state, its observers, the entries its
// build depends on, and the scheduling of builds and of its release. Not used directly.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/async_value.h"
#include "state/entry_options.h"
#include "state/executor.h"
#include "state/ref.h"
#include "state/subscription.h"

namespace trainer::detail {

// Thrown by Ref::await while the awaited entry is loading. Not an error, so not an exception type
// that a builder's `catch (const std::exception&)` would take.
struct NotReady {};

// What the container hands a new entry.
struct EntryContext {
    StateContainer& container;
    Executor& executor;
    std::function<void()> remove;  // erases the entry from the container
};

class EntryBase : public std::enable_shared_from_this<EntryBase> {
public:
    EntryBase(EntryContext context, std::string name, EntryOptions options);
    virtual ~EntryBase() = default;
    EntryBase(const EntryBase&) = delete;
    EntryBase& operator=(const EntryBase&) = delete;

    const std::string& name() const { return m_name; }
    bool kept() const { return m_options.kept; }
    bool retired() const { return m_retired; }
    Ref& ref() { return m_ref; }
    virtual bool observed() const = 0;

    // First build after the container stored the entry.
    virtual void start() { scheduleBuild(); }
    // Loading now, then a fresh build (deferred unless immediate). Repeated calls before the build
    // runs give one build.
    void scheduleBuild();
    // Discards what the entry built and builds afresh.
    virtual void reset() { scheduleBuild(); }
    // Ends the entry: no more builds, notifications or dependencies.
    void retire();

    // Releases the entry at the executor's next turn if no one observes it then.
    void releaseLater();
    void endSubscription(std::uint64_t id);

    bool dependsOn(const EntryBase* other) const;
    void addDependency(Subscription subscription) {
        m_dependencies.push_back(std::move(subscription));
    }
    void dependencyChanged() { scheduleBuild(); }

    enum class Outcome { done, notReady, failed };
    // Runs a step; an exception becomes `failed` with its message in `error`, and a log line.
    Outcome runGuarded(const std::function<void()>& step, std::string& error) const;

protected:
    std::uint64_t nextListenerId() { return ++m_lastListenerId; }
    std::uint64_t generation() const { return m_generation; }
    // Marks the build as running; returns the entry's dependencies so far, to drop afterwards.
    std::vector<Subscription> beginBuild();
    Executor& executor() { return m_executor; }

    virtual void markLoading() = 0;
    virtual void build() = 0;
    virtual void removeListener(std::uint64_t id) = 0;
    virtual void dropListeners() = 0;
    virtual void retireContent() {}

private:
    void releaseIfUnobserved();

    Executor& m_executor;
    std::function<void()> m_remove;
    Ref m_ref;
    std::string m_name;
    EntryOptions m_options;
    std::vector<Subscription> m_dependencies;
    std::uint64_t m_generation = 0;
    std::uint64_t m_lastListenerId = 0;
    bool m_buildPending = false;
    bool m_releasePending = false;
    bool m_retired = false;
};

// An entry holding a value of type T.
template <class T>
class Entry : public EntryBase {
public:
    using Listener = std::function<void(const AsyncValue<T>&)>;
    using EntryBase::EntryBase;

    const AsyncValue<T>& state() const { return m_state; }
    bool observed() const override { return !m_listeners.empty(); }

    // Registers a listener for every later change; with `callNow`, also calls it at once.
    Subscription listen(Listener listener, bool callNow);
    // Sets the state and tells the observers. Loading after loading tells no one.
    void setState(AsyncValue<T> state);

protected:
    virtual T produce(Ref& ref) = 0;
    // Called after every change, once the observers were told.
    virtual void stateChanged() {}

private:
    void markLoading() override { setState(AsyncValue<T>::loading()); }
    void build() override;
    void removeListener(std::uint64_t id) override { m_listeners.erase(id); }
    void dropListeners() override { m_listeners.clear(); }
    void call(const Listener& listener, const AsyncValue<T>& state);

    AsyncValue<T> m_state;
    std::map<std::uint64_t, std::shared_ptr<const Listener>> m_listeners;
};

template <class T>
Subscription Entry<T>::listen(Listener listener, bool callNow) {
    const std::uint64_t id = nextListenerId();
    auto shared = std::make_shared<const Listener>(std::move(listener));
    if (!retired()) {
        m_listeners.emplace(id, shared);
    }
    if (callNow) {
        call(*shared, m_state);
    }
    return Subscription(weak_from_this(), id);
}

template <class T>
void Entry<T>::setState(AsyncValue<T> state) {
    if (retired() || (state.isLoading() && m_state.isLoading())) {
        return;
    }
    m_state = std::move(state);
    // A listener may end subscriptions (its own or others') or release this entry.
    const auto keepAlive = weak_from_this().lock();
    const AsyncValue<T> current = m_state;
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners) {
        if (m_listeners.contains(id)) {
            call(*listener, current);
        }
    }
    stateChanged();
}

template <class T>
void Entry<T>::call(const Listener& listener, const AsyncValue<T>& state) {
    std::string error;
    runGuarded([&] { listener(state); }, error);
}

template <class T>
void Entry<T>::build() {
    const std::uint64_t started = generation();
    const std::vector<Subscription> previous = beginBuild();
    std::optional<T> value;
    std::string error;
    const Outcome outcome = runGuarded([&] { value.emplace(produce(ref())); }, error);
    if (retired() || generation() != started) {
        return;  // a newer build is on its way
    }
    if (outcome == Outcome::failed) {
        setState(AsyncValue<T>::error(std::move(error)));
    } else if (outcome == Outcome::done) {
        setState(AsyncValue<T>::data(std::move(*value)));
    }
}

}  // namespace trainer::detail
