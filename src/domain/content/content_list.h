#pragma once

// The records of one kind in a quiz: first a part that may be shared, read-only, by every quiz
// built from the same shipped content, then the quiz's own. Reading works as on a vector; a
// change reaches only this list: a changed shared record is kept as this list's own copy.

#include <algorithm>
#include <compare>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

template <typename T>
class ContentList {
public:
    class const_iterator;
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using const_reference = const T&;
    using iterator = const_iterator;

    ContentList() = default;
    ContentList(std::vector<T> records) : m_own(std::move(records)) {}
    ContentList(std::initializer_list<T> records) : m_own(records) {}

    // Makes every record part of the shared part, which this list's copies then refer to
    // instead of copying it.
    void share() {
        std::vector<T> all = m_shared ? toVector() : std::move(m_own);
        m_shared = std::make_shared<const std::vector<T>>(std::move(all));
        m_own.clear();
        m_replaced.clear();
    }
    // Whether both lists refer to the same shared records.
    bool sharesWith(const ContentList& other) const {
        return m_shared != nullptr && m_shared == other.m_shared;
    }

    std::size_t size() const { return sharedSize() + m_own.size(); }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    const T& operator[](std::size_t index) const {
        if (index >= sharedSize()) {
            return m_own[index - sharedSize()];
        }
        if (!m_replaced.empty()) {
            if (const auto found = m_replaced.find(index); found != m_replaced.end()) {
                return found->second;
            }
        }
        return (*m_shared)[index];
    }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[size() - 1]; }
    // The record at index, to be changed in place; a shared one is first copied into this list.
    // (Reading never copies: there is no changing operator[].)
    T& edit(std::size_t index) {
        if (index >= sharedSize()) {
            return m_own[index - sharedSize()];
        }
        return m_replaced.try_emplace(index, (*m_shared)[index]).first->second;
    }

    void push_back(T record) { m_own.push_back(std::move(record)); }
    template <typename... Arguments>
    T& emplace_back(Arguments&&... arguments) {
        return m_own.emplace_back(std::forward<Arguments>(arguments)...);
    }

    // Removing shared records makes this list own all of its records.
    const_iterator erase(const_iterator position) { return erase(position, position + 1); }
    const_iterator erase(const_iterator first, const_iterator last) {
        ownAllFrom(first.m_index);
        const auto ownFirst = static_cast<difference_type>(first.m_index - sharedSize());
        m_own.erase(m_own.begin() + ownFirst, m_own.begin() + ownFirst + (last - first));
        return first;
    }
    // Removes the records that match; returns how many.
    template <typename Predicate>
    std::size_t eraseIf(Predicate matches) {
        if (std::any_of(begin(), begin() + static_cast<difference_type>(sharedSize()),
                        std::ref(matches))) {
            ownAllFrom(0);
        }
        return std::erase_if(m_own, std::ref(matches));
    }
    void resize(std::size_t count) {
        ownAllFrom(count);
        m_own.resize(count - sharedSize());
    }
    void clear() {
        m_shared.reset();
        m_replaced.clear();
        m_own.clear();
    }

    std::vector<T> toVector() const { return std::vector<T>(begin(), end()); }

    friend bool operator==(const ContentList& a, const ContentList& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    friend bool operator==(const ContentList& list, const std::vector<T>& records) {
        return list.size() == records.size() &&
               std::equal(list.begin(), list.end(), records.begin());
    }
    // As a vector's: "[record, record]".
    std::string toString() const {
        std::string text = "[";
        for (std::size_t index = 0; index < size(); ++index) {
            text += index == 0 ? "" : ", ";
            appendValue(text, (*this)[index]);
        }
        return text + ']';
    }
    Json toJson() const {
        Json array = Json::array();
        for (const T& record : *this) {
            array.push_back(toJsonValue(record));
        }
        return array;
    }
    // As a vector's of the same records.
    std::size_t hash() const {
        std::size_t seed = size();
        for (const T& record : *this) {
            hashCombine(seed, hashValue(record));
        }
        return seed;
    }

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;

        reference operator*() const { return (*m_list)[m_index]; }
        pointer operator->() const { return &(*m_list)[m_index]; }
        reference operator[](difference_type offset) const { return *(*this + offset); }

        const_iterator& operator++() { return *this += 1; }
        const_iterator operator++(int) { return std::exchange(*this, *this + 1); }
        const_iterator& operator--() { return *this -= 1; }
        const_iterator operator--(int) { return std::exchange(*this, *this - 1); }
        const_iterator& operator+=(difference_type offset) {
            m_index = static_cast<std::size_t>(static_cast<difference_type>(m_index) + offset);
            return *this;
        }
        const_iterator& operator-=(difference_type offset) { return *this += -offset; }
        friend const_iterator operator+(const_iterator at, difference_type offset) {
            return at += offset;
        }
        friend const_iterator operator+(difference_type offset, const_iterator at) {
            return at += offset;
        }
        friend const_iterator operator-(const_iterator at, difference_type offset) {
            return at -= offset;
        }
        friend difference_type operator-(const_iterator a, const_iterator b) {
            return static_cast<difference_type>(a.m_index) -
                   static_cast<difference_type>(b.m_index);
        }
        friend bool operator==(const_iterator a, const_iterator b) {
            return a.m_index == b.m_index;
        }
        friend auto operator<=>(const_iterator a, const_iterator b) {
            return a.m_index <=> b.m_index;
        }

    private:
        friend class ContentList;
        const_iterator(const ContentList* list, std::size_t index) : m_list(list), m_index(index) {}

        const ContentList* m_list = nullptr;
        std::size_t m_index = 0;
    };

private:
    std::size_t sharedSize() const { return m_shared ? m_shared->size() : 0; }
    // Before a change at index: when it reaches into the shared records, they become own ones.
    void ownAllFrom(std::size_t index) {
        if (index < sharedSize()) {
            m_own = toVector();
            m_shared.reset();
            m_replaced.clear();
        }
    }

    std::shared_ptr<const std::vector<T>> m_shared;
    std::map<std::size_t, T> m_replaced;  // this list's copies of changed shared records
    std::vector<T> m_own;
};

}  // namespace trainer

template <typename T>
struct std::hash<trainer::ContentList<T>> {
    std::size_t operator()(const trainer::ContentList<T>& list) const noexcept {
        return list.hash();
    }
};
