#pragma once

// Injected random draws: the system's source for real runs, a seeded one so tests fix the order,
// and the one shuffle that every random permutation goes through.

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace trainer {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform draw from 0 to bound - 1; bound must be above 0.
    virtual std::size_t below(std::size_t bound) = 0;
};

// Draws from a 64-bit Mersenne Twister; unbiased by rejection, so the draws depend on the seed
// alone and not on the standard library's distributions.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : m_engine(seed) {}

    std::size_t below(std::size_t bound) override;

private:
    std::mt19937_64 m_engine;
};

// Seeded afresh from the system's entropy when made.
class SystemRandomSource final : public SeededRandomSource {
public:
    SystemRandomSource();
};

// A uniform random permutation in place (Fisher-Yates).
template <typename T>
void shuffle(std::vector<T>& values, RandomSource& random) {
    for (std::size_t i = values.size(); i > 1; --i) {
        std::swap(values[i - 1], values[random.below(i)]);
    }
}

}  // namespace trainer
