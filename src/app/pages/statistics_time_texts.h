#pragma once

// The text forms of times on the statistics page: a duration in hours and minutes, and a number
// of seconds with tenths, as phrases to translate.

#include <QLocale>

#include "app/shell/localisation.h"

namespace trainer {

// Whole hours and minutes, both cut: "{0}m" below one hour, else "{0}h {1}m".
Phrase formatDuration(long long seconds);

// Rounded to tenths of a second first, then split into whole minutes and the seconds left:
// "{0} sec" below one minute, "{0} min {1} sec", or "{0} min" when no tenth is left. The tenths
// are written in the locale's form.
Phrase formatSeconds(double seconds, const QLocale& locale);

}  // namespace trainer
