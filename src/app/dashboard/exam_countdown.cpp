#include "app/dashboard/exam_countdown.h"

#include <chrono>

namespace trainer {

Phrase formatTimeUntilExam(LocalDateTime examDate, LocalDateTime now) {
    using namespace std::chrono;
    const auto left = examDate - now;
    if (left < left.zero()) {
        return {"dashboard.examOverdue"};
    }
    const auto wholeDays = duration_cast<days>(left).count();
    const auto wholeHours = duration_cast<hours>(left).count();
    const auto wholeMinutes = duration_cast<minutes>(left).count();
    const auto wholeSeconds = duration_cast<seconds>(left).count();
    const auto hoursOfDay = wholeHours - 24 * wholeDays;
    const auto minutesOfHour = wholeMinutes - 60 * wholeHours;
    const auto secondsOfMinute = wholeSeconds - 60 * wholeMinutes;
    const auto number = [](long long value) { return QString::number(value); };
    if (wholeDays > 0) {
        return {"dashboard.daysHoursMinutes",
                {number(wholeDays), number(hoursOfDay), number(minutesOfHour)}};
    }
    if (hoursOfDay > 0) {
        return {"dashboard.hoursMinutesSeconds",
                {number(hoursOfDay), number(minutesOfHour), number(secondsOfMinute)}};
    }
    if (minutesOfHour > 0) {
        return {"dashboard.minutesSeconds", {number(minutesOfHour), number(secondsOfMinute)}};
    }
    return {"dashboard.seconds", {number(secondsOfMinute)}};
}

}  // namespace trainer
