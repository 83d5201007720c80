#pragma once

// A span between two local times as people tell it: whole calendar days, then the time that
// really passes in the local zone, so a change of the clocks does not shift it by an hour.

#include <chrono>

#include "domain/support/local_date_time.h"

namespace trainer {

// The time that really passes from one local time to another in the process's time zone: across
// a change of the clocks it differs from what the wall clock shows by the hour they moved.
std::chrono::microseconds elapsedBetween(LocalDateTime from, LocalDateTime to);

// Whole calendar days (the same clock time that many days on, not later than the end), then the
// time that really passes from there to the end.
struct CalendarSpan {
    int days = 0;
    std::chrono::microseconds rest{};
};

// The span from `from` to a `to` that is not earlier.
CalendarSpan calendarSpan(LocalDateTime from, LocalDateTime to);

}  // namespace trainer
