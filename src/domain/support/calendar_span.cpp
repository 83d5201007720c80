/*
 * Converts local times to real elapsed time by turning each into an instant through mktime, and
 * splits a span into whole calendar days plus a remainder. calendarSpan counts days first, drops
 * one when the same clock time that many days on passes the end, then measures the rest with
 * elapsedBetween.
 */
#include "domain/support/calendar_span.h"

#include <algorithm>
#include <ctime>

namespace trainer {

using namespace std::chrono;

namespace {

// The instant of a local time; a time that the clocks skipped or showed twice is read as the C
// library's rules read it.
std::time_t instantOf(LocalDateTime time) {
    const local_days day = calendarDay(time);
    const year_month_day date(day);
    const hh_mm_ss timeOfDay(floor<seconds>(time - day));
    std::tm fields{};
    fields.tm_year = static_cast<int>(date.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    fields.tm_hour = static_cast<int>(timeOfDay.hours().count());
    fields.tm_min = static_cast<int>(timeOfDay.minutes().count());
    fields.tm_sec = static_cast<int>(timeOfDay.seconds().count());
    // A negative tm_isdst lets mktime itself decide whether daylight time applies.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

}  // namespace

std::chrono::microseconds elapsedBetween(LocalDateTime from, LocalDateTime to) {
    const auto wholeFrom = floor<seconds>(from);
    const auto wholeTo = floor<seconds>(to);
    // time_t counts whole seconds, so the fractions are taken off here and added back below.
    const seconds between(static_cast<long long>(instantOf(wholeTo)) -
                          static_cast<long long>(instantOf(wholeFrom)));
    return between + (to - wholeTo) - (from - wholeFrom);
}

CalendarSpan calendarSpan(LocalDateTime from, LocalDateTime to) {
    int days = calendarDaysBetween(from, to);
    if (days > 0 && addCalendarDays(from, days) > to) {
        --days;
    }
    const LocalDateTime lastDay = addCalendarDays(from, std::max(days, 0));
    // Clamping keeps a reversed span at zero days and zero rest.
    return {std::max(days, 0), std::max(elapsedBetween(lastDay, to), microseconds::zero())};
}

}  // namespace trainer
