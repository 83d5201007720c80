/*
 * Picks a phrase key and argument for a session's age: whole days from the calendar span,
 * otherwise minutes or hours from its remainder.
 */
#include "app/dashboard/time_ago.h"

#include <chrono>

#include "domain/support/calendar_span.h"

namespace trainer {

Phrase getTimeAgoPhrase(LocalDateTime then, LocalDateTime now) {
    using namespace std::chrono;
    if (now <= then) {
        return {"dashboard.timeAgo.justNow"};
    }
    const CalendarSpan age = calendarSpan(then, now);
    if (age.days > 0) {
        return {"dashboard.timeAgo.daysAgo", {QString::number(age.days)}};
    }
    // The casts truncate: 30 seconds reads as just now, 59 minutes as 59 minutes ago and 90
    // minutes as 1 hour ago.
    if (duration_cast<seconds>(age.rest).count() < 60) {
        return {"dashboard.timeAgo.justNow"};
    }
    const auto minutesAgo = duration_cast<minutes>(age.rest).count();
    if (minutesAgo < 60) {
        return {"dashboard.timeAgo.minutesAgo", {QString::number(minutesAgo)}};
    }
    return {"dashboard.timeAgo.hoursAgo",
            {QString::number(duration_cast<hours>(age.rest).count())}};
}

}  // namespace trainer
