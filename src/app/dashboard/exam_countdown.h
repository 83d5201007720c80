#pragma once

// The time left until the exam, as the countdown words it: calendar days, hours and minutes while
// more than a day is left, then hours, minutes and seconds, down to seconds alone; overdue once
// the exam time has passed. The hours are those that really pass, across a change of the clocks
// too.

#include "app/shell/localisation.h"
#include "domain/support/local_date_time.h"

namespace trainer {

Phrase formatTimeUntilExam(LocalDateTime examDate, LocalDateTime now);

}  // namespace trainer
