#pragma once

// Between the records' local times and Qt's dates: the calendar day of a time, the start of a
// day, times written by a date pattern, and a day as a language writes it.

#include <QDate>
#include <QLocale>
#include <QString>

#include "domain/support/local_date_time.h"

namespace trainer {

QDate toQDate(LocalDateTime time);
LocalDateTime startOfDay(QDate date);
// The time written by a QDateTime pattern such as "dd.MM.yyyy".
QString formatLocalTime(LocalDateTime time, const QString& pattern);
// The day in the locale's long form without the weekday and with the month's short name:
// "Jul 10, 2039" in English, "10. Juli 2039" in German.
QString dayText(QDate day, const QLocale& locale);

}  // namespace trainer
