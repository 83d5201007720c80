#pragma once

// The point-in-time value of every record: a local calendar date and clock time without a zone,
// to the microsecond, plus the calendar-day arithmetic that streaks and due days rely on.

#include <chrono>

namespace trainer {

// Local time as the clock on the wall shows it. It carries no zone, so adding std::chrono::days
// steps by calendar days and keeps the clock time across daylight-saving changes. Durations
// between two of these are not elapsed time; take those from a MonotonicClock.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

// Builds a time from its fields; the fields must form a valid date and time.
LocalDateTime makeLocalDateTime(int year, unsigned month, unsigned day, int hour = 0,
                                int minute = 0, int second = 0, int millisecond = 0);

// The local time of a system-clock instant, in the process's time zone. Counted in microseconds,
// the instant may lie in any year from 0 to 9999 (nanoseconds would overflow beyond 1678 to 2261).
LocalDateTime toLocalDateTime(std::chrono::sys_time<std::chrono::microseconds> instant);

// The start of the calendar day that holds the time.
inline std::chrono::local_days calendarDay(LocalDateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

// The same clock time the given number of calendar days later (earlier when negative).
inline LocalDateTime addCalendarDays(LocalDateTime time, int days) {
    return time + std::chrono::days(days);
}

// Calendar days from the day of `from` to the day of `to`; negative when `to` is earlier.
inline int calendarDaysBetween(LocalDateTime from, LocalDateTime to) {
    return static_cast<int>((calendarDay(to) - calendarDay(from)).count());
}

}  // namespace trainer
