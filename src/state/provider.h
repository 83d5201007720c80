#pragma once

// Declares an entry (or, with a key type, a family of entries) whose value a builder makes.
//   const Provider<Config> configProvider{"configProvider", [](Ref&) { return readConfig(); }};
//   const Provider<Stats, int> statsProvider{"statsProvider",
//       [](Ref& ref, const int& quizId) { return loadStats(quizId); }};
// A builder that throws gives the entry's error state.

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "state/entry.h"
#include "state/entry_options.h"
#include "state/handle.h"

namespace trainer {

namespace detail {

template <class T, class K>
class ProviderEntry : public Entry<T> {
public:
    using Builder = std::function<T(Ref&, const K&)>;

    ProviderEntry(EntryContext context, std::string name, EntryOptions options, K key,
                  Builder builder)
        : Entry<T>(std::move(context), std::move(name), options),
          m_key(std::move(key)),
          m_builder(std::move(builder)) {}

private:
    T produce(Ref& ref) override { return m_builder(ref, m_key); }

    K m_key;
    Builder m_builder;
};

}  // namespace detail

template <class T, class K = NoKey>
class Provider {
public:
    using Value = T;
    using Key = K;
    using Builder = std::function<T(Ref&, const K&)>;
    using EntryType = detail::ProviderEntry<T, K>;

    Provider(std::string name, Builder builder, EntryOptions options = {})
        : m_name(std::move(name)), m_builder(std::move(builder)), m_options(options) {}
    Provider(std::string name, std::function<T(Ref&)> builder,
             EntryOptions options = {}) requires std::same_as<K, NoKey>
        : Provider(
              std::move(name), [builder](Ref& ref, const NoKey&) { return builder(ref); },
              options) {}
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;

    Handle<Provider> operator()(K key) const { return {*this, std::move(key)}; }
    const Provider& declaration() const requires std::same_as<K, NoKey> { return *this; }
    NoKey key() const requires std::same_as<K, NoKey> { return {}; }

    const std::string& name() const { return m_name; }

    std::shared_ptr<EntryType> makeEntry(detail::EntryContext context, const K& key) const {
        return std::make_shared<EntryType>(std::move(context), m_name, m_options, key, m_builder);
    }

private:
    std::string m_name;
    Builder m_builder;
    EntryOptions m_options;
};

}  // namespace trainer
