#pragma once

// Between the records' local times and Qt's dates: the calendar day of a time, the start of a
// day, and times written by a date pattern.

#include <QDate>
#include <QString>

#include "domain/support/local_date_time.h"

namespace trainer {

QDate toQDate(LocalDateTime time);
LocalDateTime startOfDay(QDate date);
// The time written by a QDateTime pattern such as "dd.MM.yyyy".
QString formatLocalTime(LocalDateTime time, const QString& pattern);

}  // namespace trainer
