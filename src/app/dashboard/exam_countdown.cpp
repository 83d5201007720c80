/*
 * Splits the time between now and the exam into calendar days plus a remaining duration, then
 * picks the coarsest phrase whose leading unit is not zero.
 */
#include "app/dashboard/exam_countdown.h"

#include <chrono>

#include "domain/support/calendar_span.h"

namespace trainer {

Phrase formatTimeUntilExam(LocalDateTime examDate, LocalDateTime now) {
    using namespace std::chrono;
    // An exam exactly at now is not overdue; it falls through to zero seconds.
    if (examDate < now) {
        return {"dashboard.examOverdue"};
    }
    const CalendarSpan left = calendarSpan(now, examDate);
    // These are totals of the rest, so subtracting gives the part within the next unit: 3725 s
    // gives 1 h and 62 min in total, so 2 min and 5 s.
    const auto wholeHours = duration_cast<hours>(left.rest).count();
    const auto wholeMinutes = duration_cast<minutes>(left.rest).count();
    const auto wholeSeconds = duration_cast<seconds>(left.rest).count();
    const auto minutesOfHour = wholeMinutes - 60 * wholeHours;
    const auto secondsOfMinute = wholeSeconds - 60 * wholeMinutes;
    const auto number = [](long long value) { return QString::number(value); };
    if (left.days > 0) {
        return {"dashboard.daysHoursMinutes",
                {number(left.days), number(wholeHours), number(minutesOfHour)}};
    }
    if (wholeHours > 0) {
        return {"dashboard.hoursMinutesSeconds",
                {number(wholeHours), number(minutesOfHour), number(secondsOfMinute)}};
    }
    if (minutesOfHour > 0) {
        return {"dashboard.minutesSeconds", {number(minutesOfHour), number(secondsOfMinute)}};
    }
    // Also reached with zero seconds left.
    return {"dashboard.seconds", {number(secondsOfMinute)}};
}

}  // namespace trainer
