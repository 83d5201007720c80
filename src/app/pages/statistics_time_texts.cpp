/*
 * Turns durations and second counts into phrases with arguments; floorDivide rounds toward minus
 * infinity, so the rest of the tenths never goes negative.
 */
#include "app/pages/statistics_time_texts.h"

#include <cmath>

namespace trainer {
namespace {

// Example: -5 / 600 gives quotient 0 and remainder -5 with opposite signs, so the result is -1.
long long floorDivide(long long value, long long divisor) {
    const long long quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

Phrase formatDuration(long long seconds) {
    // Example: 3725 s gives hours 1 and minutes 62, so the second argument is 62 - 60 = 2, read as
    // 1h 2m.
    const long long hours = seconds / 3600;
    const long long minutes = seconds / 60;
    if (hours < 1) {
        return {"statistics.time.durationMinutes", {QString::number(minutes)}};
    }
    return {"statistics.time.durationHours",
            {QString::number(hours), QString::number(minutes - 60 * hours)}};
}

Phrase formatSeconds(double seconds, const QLocale& locale) {
    // Rounding the whole value first keeps 59.96 s from reading as "60.0 sec".
    const long long tenths = std::llround(seconds * 10);
    // Example: 75.04 s gives 750 tenths, so minutes 1 and restTenths 150, read as 1 min 15.0 sec.
    const long long minutes = floorDivide(tenths, 600);
    const long long restTenths = tenths - minutes * 600;
    const QString rest = locale.toString(static_cast<double>(restTenths) / 10.0, 'f', 1);
    if (minutes < 1) {
        return {"statistics.time.seconds", {rest}};
    }
    if (restTenths > 0) {
        return {"statistics.time.minutesSeconds", {QString::number(minutes), rest}};
    }
    return {"statistics.time.minutes", {QString::number(minutes)}};
}

}  // namespace trainer
