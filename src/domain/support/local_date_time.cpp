#include "domain/support/local_date_time.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace trainer {

using namespace std::chrono;

namespace {

std::tm localFields(std::time_t instant) {
    std::tm fields{};
#ifdef _WIN32
    const bool known = localtime_s(&fields, &instant) == 0;
#else
    const bool known = localtime_r(&instant, &fields) != nullptr;
#endif
    if (!known) {
        throw std::runtime_error("the local time of an instant is unknown");
    }
    return fields;
}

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
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

}  // namespace

std::chrono::microseconds elapsedBetween(LocalDateTime from, LocalDateTime to) {
    const auto wholeFrom = floor<seconds>(from);
    const auto wholeTo = floor<seconds>(to);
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
    return {std::max(days, 0), std::max(elapsedBetween(lastDay, to), microseconds::zero())};
}

LocalDateTime makeLocalDateTime(int year, unsigned month, unsigned day, int hour, int minute,
                                int second, int millisecond) {
    const year_month_day date{std::chrono::year(year), std::chrono::month(month),
                              std::chrono::day(day)};
    if (!date.ok()) {
        throw std::invalid_argument("invalid calendar date");
    }
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second) +
           milliseconds(millisecond);
}

LocalDateTime toLocalDateTime(sys_time<microseconds> instant) {
    const auto wholeSeconds = floor<seconds>(instant);
    // The zone's rules, daylight saving included, come from the C library. The seconds go to it
    // as they are: system_clock::to_time_t would first convert them to its nanosecond count.
    const std::tm fields =
        localFields(static_cast<std::time_t>(wholeSeconds.time_since_epoch().count()));
    const LocalDateTime local = makeLocalDateTime(
        fields.tm_year + 1900, static_cast<unsigned>(fields.tm_mon + 1),
        static_cast<unsigned>(fields.tm_mday), fields.tm_hour, fields.tm_min, fields.tm_sec);
    return local + (instant - wholeSeconds);
}

}  // namespace trainer
