#pragma once

// One entry of a declaration: the declaration and a key. A declaration without a key is its own
// handle; a keyed family makes one with `family(key)`.

#include <type_traits>
#include <utility>

namespace trainer {

template <class Declaration>
class Handle {
public:
    Handle(const Declaration& declaration, typename Declaration::Key key)
        : m_declaration(&declaration), m_key(std::move(key)) {}

    const Declaration& declaration() const { return *m_declaration; }
    const typename Declaration::Key& key() const { return m_key; }

private:
    const Declaration* m_declaration;
    typename Declaration::Key m_key;
};

template <class H>
using DeclarationOf = std::remove_cvref_t<decltype(std::declval<const H&>().declaration())>;

template <class H>
using ValueOf = typename DeclarationOf<H>::Value;

}  // namespace trainer
