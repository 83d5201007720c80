#pragma once

// Injected clocks: the wall clock gives the local time that records store, the monotonic clock
// measures durations. Settable clocks let tests fix and move time.

#include <chrono>

#include "domain/support/local_date_time.h"

namespace trainer {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual LocalDateTime now() const = 0;
};

class MonotonicClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~MonotonicClock() = default;
    virtual TimePoint now() const = 0;
};

// The system's local time, in the process's time zone.
class SystemWallClock final : public WallClock {
public:
    LocalDateTime now() const override;
};

class SystemMonotonicClock final : public MonotonicClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
};

// A wall clock that shows what it was set to until it is set or advanced again.
class SettableWallClock final : public WallClock {
public:
    explicit SettableWallClock(LocalDateTime time) : m_time(time) {}

    LocalDateTime now() const override { return m_time; }
    void set(LocalDateTime time) { m_time = time; }
    void advance(std::chrono::microseconds step) { m_time += step; }

private:
    LocalDateTime m_time;
};

// A monotonic clock that starts at its epoch and only moves forward when advanced.
class SettableMonotonicClock final : public MonotonicClock {
public:
    TimePoint now() const override { return m_time; }
    void advance(std::chrono::steady_clock::duration step) { m_time += step; }

private:
    TimePoint m_time{};
};

}  // namespace trainer
