/*
 * Reads the system clock, truncated to microseconds, as a local time.
 */
#include "domain/support/clock.h"

namespace trainer {

LocalDateTime SystemWallClock::now() const {
    return toLocalDateTime(
        std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now()));
}

}  // namespace trainer
