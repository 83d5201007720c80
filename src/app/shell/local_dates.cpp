/*
 * Converts the records' LocalDateTime values to Qt dates and times by way of their calendar day.
 * It also writes a day in a locale's long date form, with the weekday removed and the month
 * shortened.
 */
#include "app/shell/local_dates.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <chrono>

namespace trainer {

QDate toQDate(LocalDateTime time) {
    const std::chrono::year_month_day day(calendarDay(time));
    return QDate(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                 static_cast<int>(static_cast<unsigned>(day.day())));
}

LocalDateTime startOfDay(QDate date) {
    return makeLocalDateTime(date.year(), static_cast<unsigned>(date.month()),
                             static_cast<unsigned>(date.day()));
}

QString formatLocalTime(LocalDateTime time, const QString& pattern) {
    using namespace std::chrono;
    // The time since midnight becomes the QTime reading; 14:30, for example, is 52,200,000 ms.
    const auto sinceMidnight = time - calendarDay(time);
    const QTime clock = QTime::fromMSecsSinceStartOfDay(
        static_cast<int>(duration_cast<milliseconds>(sinceMidnight).count()));
    return QDateTime(toQDate(time), clock).toString(pattern);
}

QString dayText(QDate day, const QLocale& locale) {
    // The weekday with the commas and spaces that part it from the rest, before or after it.
    static const QRegularExpression weekday(QStringLiteral("dddd[,\\s]*|[,\\s]*dddd"));
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    // A pattern such as "dddd, MMMM d, yyyy" loses "dddd, " and becomes "MMM d, yyyy".
    pattern.remove(weekday).replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return locale.toString(day, pattern);
}

}  // namespace trainer
