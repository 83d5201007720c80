#pragma once

// The root of shared state. Entries are made on first use, released at the executor's next turn
// once no one observes them unless kept, and built afresh when invalidated. Builds are deferred
// to the injected executor, which must outlive the container. Nothing that a builder, notifier
// or listener throws escapes: it becomes an error state or a log line.

#include <concepts>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "state/async_value.h"
#include "state/entry.h"
#include "state/executor.h"
#include "state/handle.h"
#include "state/notifier_provider.h"
#include "state/provider.h"
#include "state/ref.h"
#include "state/subscription.h"

namespace trainer {

class StateContainer {
public:
    explicit StateContainer(Executor& executor) : m_executor(executor) {}
    ~StateContainer();
    StateContainer(const StateContainer&) = delete;
    StateContainer& operator=(const StateContainer&) = delete;

    template <class H>
    using Listener = std::function<void(const AsyncValue<ValueOf<H>>&)>;

    // The entry's current state, without observing it: an entry that no one observes (and is not
    // kept) goes at the executor's next turn, so a read alone does not hold a load.
    template <class H>
    AsyncValue<ValueOf<H>> read(const H& handle) {
        return unobservedEntry(handle)->state();
    }

    // Calls the listener with the current state at once and after every change, until the
    // subscription ends.
    template <class H>
    Subscription watch(const H& handle, Listener<H> listener) {
        return entry(handle)->listen(std::move(listener), true);
    }

    // The notifier of a notifier entry, for its operations; null when making it failed.
    template <class H>
    typename DeclarationOf<H>::NotifierType* notifier(const H& handle) {
        return unobservedEntry(handle)->notifier();
    }

    // Drops what the entry built. An observed or kept entry builds afresh (its observers see
    // loading, then the new value); any other is released.
    template <class H>
    void invalidate(const H& handle) {
        auto& entries = store(handle.declaration()).entries;
        const auto found = entries.find(handle.key());
        if (found == entries.end()) {
            return;
        }
        if (found->second->observed() || found->second->kept()) {
            found->second->reset();
        } else {
            remove(entries, handle.key());
        }
    }

    // Invalidates every live entry of the family whose key passes `matches` (all the entries
    // of one quiz, whichever list entry keys them).
    template <class D, class Matches>
    void invalidateWhere(const D& family, Matches matches) {
        std::vector<typename D::Key> keys;
        for (const auto& [key, entry] : store(family).entries) {
            if (matches(key)) {
                keys.push_back(key);
            }
        }
        for (const auto& key : keys) {
            invalidate(family(key));
        }
    }

    // Gives a provider's entry a fixed, kept value in place of its builder (how services such as
    // the preferences store are injected). Call before the entry's first use.
    template <class H>
    requires std::same_as < typename DeclarationOf<H>::EntryType,
        detail::ProviderEntry < ValueOf<H>,
    typename DeclarationOf<H>::Key >> void provide(const H& handle, ValueOf<H> value) {
        replaceBuilder(handle, EntryOptions{.kept = true, .immediate = true},
                       [value = std::move(value)](Ref&) { return value; });
    }

    // Builds a provider's entry, kept, with another builder in place of its own (how tests make
    // an entry fail or change what it holds). Call before the entry's first use.
    template <class H>
    requires std::same_as < typename DeclarationOf<H>::EntryType,
        detail::ProviderEntry < ValueOf<H>,
    typename DeclarationOf<H>::Key >>
        void overrideWith(const H& handle, std::function<ValueOf<H>(Ref&)> builder) {
        replaceBuilder(handle, EntryOptions{.kept = true}, std::move(builder));
    }

private:
    friend class Ref;

    template <class H>
    void replaceBuilder(const H& handle, EntryOptions options,
                        std::function<ValueOf<H>(Ref&)> builder) {
        using Key = typename DeclarationOf<H>::Key;
        auto& entries = store(handle.declaration()).entries;
        remove(entries, handle.key());
        auto created = std::make_shared<typename DeclarationOf<H>::EntryType>(
            context(entries, handle.key()), handle.declaration().name(), options, handle.key(),
            [builder = std::move(builder)](Ref& ref, const Key&) { return builder(ref); });
        entries.emplace(handle.key(), created);
        created->start();
    }

    template <class D>
    using Entries = std::unordered_map<typename D::Key, std::shared_ptr<typename D::EntryType>>;

    class StoreBase {
    public:
        virtual ~StoreBase() = default;
        virtual void retireAll() = 0;
    };

    template <class D>
    class Store : public StoreBase {
    public:
        void retireAll() override {
            for (auto& [key, entry] : entries) {
                entry->retire();
            }
        }
        Entries<D> entries;
    };

    template <class D>
    Store<D>& store(const D& declaration) {
        std::unique_ptr<StoreBase>& slot = m_stores[&declaration];
        if (!slot) {
            slot = std::make_unique<Store<D>>();
        }
        return static_cast<Store<D>&>(*slot);
    }

    // The live entry of the handle, made and started when there is none.
    template <class H>
    auto entry(const H& handle) {
        auto& entries = store(handle.declaration()).entries;
        if (const auto found = entries.find(handle.key()); found != entries.end()) {
            return found->second;
        }
        auto created = handle.declaration().makeEntry(context(entries, handle.key()), handle.key());
        entries.emplace(handle.key(), created);
        created->start();
        return created;
    }

    // The entry for a use that does not observe it: one made for it alone goes at the next turn.
    template <class H>
    auto unobservedEntry(const H& handle) {
        auto found = entry(handle);
        if (!found->observed()) {
            found->releaseLater();
        }
        return found;
    }

    template <class Map, class Key>
    detail::EntryContext context(Map& entries, const Key& key) {
        return {*this, m_executor, [this, &entries, key] { remove(entries, key); }};
    }

    template <class Map, class Key>
    void remove(Map& entries, const Key& key) {
        const auto found = entries.find(key);
        if (found == entries.end()) {
            return;
        }
        std::shared_ptr<detail::EntryBase> removed = std::move(found->second);
        entries.erase(found);
        retireLater(std::move(removed));
    }

    // Retires the entry now and destroys it at the executor's next turn: its notifier may be
    // running the operation that removed it.
    void retireLater(std::shared_ptr<detail::EntryBase> entry);

    // Makes `dependent` observe the entry of the handle. With `untilLoaded`, a change builds the
    // dependent again only while the entry is still loading at this call; otherwise every change.
    template <class H>
    AsyncValue<ValueOf<H>> watchFrom(detail::EntryBase& dependent, const H& handle,
                                     bool untilLoaded = false) {
        const auto target = entry(handle);
        const bool followChanges = !untilLoaded || target->state().isLoading();
        if (!dependent.retired() && target.get() != &dependent &&
            !dependent.dependsOn(target.get())) {
            dependent.addDependency(target->listen(
                [weak = dependent.weak_from_this(), followChanges](const auto&) {
                    const auto waiting = weak.lock();
                    if (waiting && followChanges) {
                        waiting->dependencyChanged();
                    }
                },
                false));
        }
        return target->state();
    }

    Executor& m_executor;
    std::unordered_map<const void*, std::unique_ptr<StoreBase>> m_stores;
};

template <class H>
AsyncValue<ValueOf<H>> Ref::read(const H& handle) const {
    return m_container.read(handle);
}

template <class H>
AsyncValue<ValueOf<H>> Ref::watch(const H& handle) {
    return m_container.watchFrom(m_entry, handle);
}

template <class H>
ValueOf<H> Ref::await(const H& handle) {
    const AsyncValue<ValueOf<H>> state = watch(handle);
    if (state.isLoading()) {
        throw detail::NotReady{};
    }
    return state.value();
}

template <class H>
ValueOf<H> Ref::awaitOnce(const H& handle) {
    const AsyncValue<ValueOf<H>> state = m_container.watchFrom(m_entry, handle, true);
    if (state.isLoading()) {
        throw detail::NotReady{};
    }
    return state.value();
}

}  // namespace trainer
