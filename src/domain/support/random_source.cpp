#include "domain/support/random_source.h"

#include <limits>

namespace trainer {

std::size_t SeededRandomSource::below(std::size_t bound) {
    const std::uint64_t range = bound;
    // The largest multiple of range that the engine can reach; draws above it are redrawn.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % range;
    std::uint64_t draw = m_engine();
    while (draw >= limit) {
        draw = m_engine();
    }
    return static_cast<std::size_t>(draw % range);
}

SystemRandomSource::SystemRandomSource()
    : SeededRandomSource((static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                         std::random_device{}()) {}

}  // namespace trainer
