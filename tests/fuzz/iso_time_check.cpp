// The ISO time reader against the promises of its header, in a process whose local time is UTC:
// an accepted text reads back as written, keeps the fields it spells, and a zoned text is the
// same text without its zone moved by the offset, in every four-digit year, or refused.

#include <chrono>
#include <optional>
#include <string>

#include "domain/support/iso_time.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/property.h"

namespace trainer::fuzz {
namespace {

using namespace std::chrono;

std::optional<int> twoDigits(std::string_view text) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') {
        return std::nullopt;
    }
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// "Z", or a sign and hh, hhmm or hh:mm; none for anything else.
std::optional<minutes> zoneOffset(std::string_view zone) {
    if (zone == "Z") {
        return minutes(0);
    }
    if (zone.size() < 3 || (zone[0] != '+' && zone[0] != '-')) {
        return std::nullopt;
    }
    const auto hour = twoDigits(zone.substr(1, 2));
    std::string_view rest = zone.substr(3);
    if (rest.starts_with(':') && rest.size() == 3) {
        rest.remove_prefix(1);
    }
    const auto minute = rest.empty() ? std::optional<int>(0) : twoDigits(rest);
    if (!hour || !minute || *hour > 23 || *minute > 59) {
        return std::nullopt;
    }
    const minutes offset = hours(*hour) + minutes(*minute);
    return zone[0] == '-' ? -offset : offset;
}

bool hasFourDigitYear(LocalDateTime time) {
    const year y = year_month_day{calendarDay(time)}.year();
    return y >= year(0) && y <= year(9999);
}

// The fraction's digits as six, filled up with zeros.
std::string sixDigits(std::string_view digits) {
    std::string text(digits);
    text.resize(6, '0');
    return text;
}

// An unzoned text that was read: what it spells is what is written back.
void requireSameFields(std::string_view text, LocalDateTime time) {
    const std::string written = toIsoString(time);  // YYYY-MM-DDThh:mm:ss.fff[fff]
    require(written.substr(0, 10) == text.substr(0, 10), "the date is the one written");
    if (text.size() == 10) {
        require(written.substr(10) == "T00:00:00.000", "a date alone is its midnight");
        return;
    }
    require(written.substr(11, 5) == text.substr(11, 5), "the clock time is the one written");
    const std::string_view seconds = text.size() > 16 ? text.substr(17, 2) : "00";
    require(written.substr(17, 2) == seconds, "the seconds are the ones written");
    const std::string_view fraction = text.size() > 20 ? text.substr(20) : "";
    require(sixDigits(written.substr(20)) == sixDigits(fraction),
            "the fraction is the one written");
}

}  // namespace

void checkIsoTime(std::string_view text) {
    const std::optional<LocalDateTime> time = parseIsoString(text);
    if (time) {
        require(hasFourDigitYear(*time), "a time read has a four-digit year");
        require(parseIsoString(toIsoString(*time)) == time, "a time read reads back as written");
    }
    // The zone designator starts at the first "Z", "+" or "-" after the clock's hh:mm.
    const std::size_t zoneStart = text.size() > 16 ? text.find_first_of("Z+-", 16) : text.npos;
    if (zoneStart == text.npos) {
        if (time) {
            requireSameFields(text, *time);
        }
        return;
    }
    const std::optional<LocalDateTime> unzoned = parseIsoString(text.substr(0, zoneStart));
    const std::optional<minutes> offset = zoneOffset(text.substr(zoneStart));
    if (!unzoned || !offset) {
        require(!time, "a zoned time needs a valid time and zone", text);
        return;
    }
    const LocalDateTime expected = *unzoned - *offset;
    if (hasFourDigitYear(expected)) {
        require(time == expected, "a zoned time is moved by its offset", text);
    } else {
        require(!time, "a zoned time outside the four-digit years is refused", text);
    }
}

}  // namespace trainer::fuzz
