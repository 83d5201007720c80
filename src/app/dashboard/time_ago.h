#pragma once

// How long ago a session was, as the dashboard words it: just now, then whole minutes or hours
// that passed, or whole calendar days, each cut (not rounded), so a change of the clocks does
// not shift it by an hour. A time in the future reads as just now.

#include "app/shell/localisation.h"
#include "domain/support/local_date_time.h"

namespace trainer {

Phrase getTimeAgoPhrase(LocalDateTime then, LocalDateTime now);

}  // namespace trainer
