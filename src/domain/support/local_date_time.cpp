#include "domain/support/local_date_time.h"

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

}  // namespace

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
