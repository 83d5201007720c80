#pragma once

// One observer's hold on an entry. Move-only; destroying or resetting it ends the observation,
// after which an entry no one observes is released unless it is kept.

#include <cstdint>
#include <memory>

namespace trainer {

namespace detail {
class EntryBase;
}

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EntryBase> entry, std::uint64_t id);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    // Ends the observation now.
    void reset();

    bool observes(const detail::EntryBase* entry) const;

private:
    std::weak_ptr<detail::EntryBase> m_entry;
    std::uint64_t m_id = 0;
};

}  // namespace trainer
