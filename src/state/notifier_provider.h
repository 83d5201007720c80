/*
 * Holds a notifier-backed entry per key: NotifierProvider keeps a name, a factory and options, and
 * makeEntry creates a NotifierEntry for a key that owns the notifier the factory makes. On start
 * the entry makes and attaches the notifier inside runGuarded, then schedules a build; when that
 * fails, the state becomes an error and no build is scheduled. Builds go to the notifier's build,
 * and state changes and retirement are passed on to it. A reset detaches the current notifier,
 * hands its ownership to a task posted on the executor, and starts again.
 */
#pragma once

// Declares an entry (or a keyed family) held by a notifier of type N, made by a factory that may
// read other entries. Observers get N's state; `container.notifier(handle)` gives N's operations.
//   const NotifierProvider<CounterNotifier, int> counterProvider{"counterProvider",
//       [](Ref& ref, const int& id) { return std::make_unique<CounterNotifier>(id); }};

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "state/entry.h"
#include "state/entry_options.h"
#include "state/handle.h"
#include "state/notifier.h"

namespace trainer {

namespace detail {

template <class N, class K>
class NotifierEntry : public Entry<typename N::Value> {
public:
    using Factory = std::function<std::unique_ptr<N>(Ref&, const K&)>;

    NotifierEntry(EntryContext context, std::string name, EntryOptions options, K key,
                  Factory factory)
        : Entry<typename N::Value>(std::move(context), std::move(name), options),
          m_key(std::move(key)),
          m_factory(std::move(factory)) {}

    N* notifier() { return m_notifier.get(); }

    void start() override {
        std::string error;
        // runGuarded catches what makeNotifier throws, including the logic_error for a factory
        // that returned null, and puts its message into error.
        if (this->runGuarded([&] { makeNotifier(); }, error) == EntryBase::Outcome::failed) {
            this->setState(AsyncValue<typename N::Value>::error(std::move(error)));
            return;
        }
        this->scheduleBuild();
    }

    // A fresh notifier; the old one is let go now and destroyed at the executor's next turn, as
    // it may be running an operation.
    void reset() override {
        letGo();
        start();
    }

private:
    typename N::Value produce(Ref& ref) override {
        // Makes the notifier on demand when none is held, so build never runs through a null
        // pointer; a factory error then leaves produce as an exception.
        if (!m_notifier) {
            makeNotifier();
        }
        return m_notifier->build(ref);
    }

    void stateChanged() override {
        if (m_notifier) {
            m_notifier->stateChanged();
        }
    }

    void retireContent() override {
        if (m_notifier) {
            m_notifier->detach();
        }
    }

    void makeNotifier() {
        // The factory gets this entry's Ref, so it can read other entries, and the entry's own
        // key.
        m_notifier = m_factory(this->ref(), m_key);
        if (!m_notifier) {
            throw std::logic_error(this->name() + " made no notifier");
        }
        // Attached only after the null check, so a failed factory attaches nothing.
        m_notifier->attach(*this);
    }

    void letGo() {
        if (!m_notifier) {
            return;
        }
        m_notifier->detach();
        // The unique_ptr becomes a shared_ptr so the copyable lambda that std::function needs can
        // own it; the notifier is destroyed with that task, not here, after detach has cut it off
        // from this entry.
        this->executor().post([old = std::shared_ptr<N>(std::move(m_notifier))] {});
    }

    K m_key;
    Factory m_factory;
    std::unique_ptr<N> m_notifier;
};

}  // namespace detail

// A declaration only: it holds no entries, and copying is deleted.
template <class N, class K = NoKey>
class NotifierProvider {
public:
    using Value = typename N::Value;
    using Key = K;
    using NotifierType = N;
    using Factory = std::function<std::unique_ptr<N>(Ref&, const K&)>;
    using EntryType = detail::NotifierEntry<N, K>;

    NotifierProvider(std::string name, Factory factory, EntryOptions options = {})
        : m_name(std::move(name)), m_factory(std::move(factory)), m_options(options) {}
    // For the keyless form only: wraps a factory that takes just the Ref into one that ignores the
    // NoKey argument.
    NotifierProvider(std::string name, std::function<std::unique_ptr<N>(Ref&)> factory,
                     EntryOptions options = {}) requires std::same_as<K, NoKey>
        : NotifierProvider(
              std::move(name), [factory](Ref& ref, const NoKey&) { return factory(ref); },
              options) {}
    NotifierProvider(const NotifierProvider&) = delete;
    NotifierProvider& operator=(const NotifierProvider&) = delete;

    // Pairs this declaration with a key in a Handle, the form that reads and invalidation take.
    Handle<NotifierProvider> operator()(K key) const { return {*this, std::move(key)}; }
    const NotifierProvider& declaration() const requires std::same_as<K, NoKey> { return *this; }
    NoKey key() const requires std::same_as<K, NoKey> { return {}; }

    const std::string& name() const { return m_name; }

    // Each entry gets its own copy of the key, the factory and the options.
    std::shared_ptr<EntryType> makeEntry(detail::EntryContext context, const K& key) const {
        return std::make_shared<EntryType>(std::move(context), m_name, m_options, key, m_factory);
    }

private:
    std::string m_name;
    Factory m_factory;
    EntryOptions m_options;
};

}  // namespace trainer
