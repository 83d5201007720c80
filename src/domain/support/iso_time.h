#pragma once

// ISO 8601 text of local times, as every record writes and reads its points in time.

#include <optional>
#include <string>
#include <string_view>

#include "domain/support/local_date_time.h"

namespace trainer {

// "2026-03-01T14:05:09.123", with three more digits when the microseconds are not zero
// ("2026-03-01T14:05:09.123456"). No zone designator: the text is local time.
std::string toIsoString(LocalDateTime time);

// The calendar date alone: "2026-03-01".
std::string toIsoDateString(LocalDateTime time);

// toIsoString and toIsoDateString appended to out, for writers of large files.
void appendIsoString(std::string& out, LocalDateTime time);
void appendIsoDate(std::string& out, LocalDateTime time);

// Reads "YYYY-MM-DD", optionally followed by "T" (or a blank) and "hh:mm", ":ss" and a fraction
// of 1 to 6 digits after "." or ",". A text without a zone designator is local time; one ending
// in "Z" or an offset ("+01:00", "-0530", "+02") is converted to the process's local time, in
// every year from 0000 to 9999. Anything else, a date or time that does not exist on the
// calendar, or a converted time outside those years (which toIsoString could not write back in
// this form) gives none.
std::optional<LocalDateTime> parseIsoString(std::string_view text);

}  // namespace trainer
