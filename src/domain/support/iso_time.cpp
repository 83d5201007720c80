/*
 * Writes and reads ISO 8601 local times. Writing splits a LocalDateTime into its calendar day and
 * clock time and appends zero-padded decimal fields. Reading walks the text once with a Cursor,
 * through readDate, then an optional readClockTime and readZone, each giving none at the first
 * mismatch. An offset is subtracted to give UTC, which toLocalDateTime turns into local time,
 * refused when it leaves the years 0000 to 9999.
 */
#include "domain/support/iso_time.h"

#include <charconv>
#include <iterator>

namespace trainer {

using namespace std::chrono;

namespace {

// Reads fixed-width decimal fields from left to right; any mismatch marks the text as bad.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_position == m_text.size(); }
    bool next(char c) const { return !atEnd() && m_text[m_position] == c; }

    bool skip(char c) {
        if (!next(c)) {
            return false;
        }
        ++m_position;
        return true;
    }

    // Exactly `width` digits.
    std::optional<int> digits(std::size_t width) {
        // The position never passes the end, so this cannot wrap; too few characters give none
        // without moving.
        if (m_text.size() - m_position < width) {
            return std::nullopt;
        }
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const char c = m_text[m_position + i];
            // A non-digit gives none and leaves the position unchanged, as it advances only after
            // all digits matched.
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            // The calls here ask for 2 or 4 digits, so the value stays below 10000.
            value = value * 10 + (c - '0');
        }
        m_position += width;
        return value;
    }

    // 1 to 6 digits of a fraction of a second, as microseconds. A seventh digit is refused
    // before it is read, so no count of digits can overflow the value.
    std::optional<int> fraction() {
        constexpr std::size_t kMaxDigits = 6;
        int value = 0;
        std::size_t count = 0;
        while (nextIsDigit()) {
            if (count == kMaxDigits) {
                return std::nullopt;
            }
            value = value * 10 + (m_text[m_position] - '0');
            ++count;
            ++m_position;
        }
        if (count == 0) {
            return std::nullopt;
        }
        // Pads to six places: ".5" reads 5 and becomes 500000 microseconds, ".123" becomes 123000.
        for (; count < kMaxDigits; ++count) {
            value *= 10;
        }
        return value;
    }

private:
    bool nextIsDigit() const {
        return !atEnd() && m_text[m_position] >= '0' && m_text[m_position] <= '9';
    }

    std::string_view m_text;
    std::size_t m_position = 0;
};

std::optional<local_days> readDate(Cursor& in) {
    const auto year = in.digits(4);
    if (!year || !in.skip('-')) {
        return std::nullopt;
    }
    const auto month = in.digits(2);
    if (!month || !in.skip('-')) {
        return std::nullopt;
    }
    const auto day = in.digits(2);
    if (!day) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                              std::chrono::day(*day)};
    // Rejects a day the calendar lacks, such as 2025-02-29 or month 13; four digits keep the year
    // within 0000 to 9999.
    if (!date.ok()) {
        return std::nullopt;
    }
    return local_days(date);
}

std::optional<microseconds> readClockTime(Cursor& in) {
    const auto hour = in.digits(2);
    if (!hour || !in.skip(':')) {
        return std::nullopt;
    }
    const auto minute = in.digits(2);
    // An hour of 24 is refused, as is a second of 60 below.
    if (!minute || *hour > 23 || *minute > 59) {
        return std::nullopt;
    }
    // Without ":ss" seconds and fraction stay 0, so "14:05" reads as 14:05:00.
    std::optional<int> second = 0;
    std::optional<int> fraction = 0;
    if (in.skip(':')) {
        second = in.digits(2);
        if (!second || *second > 59) {
            return std::nullopt;
        }
        // A separator needs a fraction after it: "09." fails, as fraction() finds no digit.
        if (in.skip('.') || in.skip(',')) {
            fraction = in.fraction();
        }
    }
    // Only a failed fraction() leaves this empty.
    if (!fraction) {
        return std::nullopt;
    }
    return hours(*hour) + minutes(*minute) + seconds(*second) + microseconds(*fraction);
}

// The zone designator's offset from UTC; none when the text has none.
std::optional<std::optional<minutes>> readZone(Cursor& in) {
    // The outer none means a malformed designator; an empty inner value means the text ends with
    // no designator.
    if (in.atEnd()) {
        return std::optional<minutes>();
    }
    if (in.skip('Z')) {
        return std::optional<minutes>(minutes(0));
    }
    // The sign is looked at before skip consumes it.
    const bool negative = in.next('-');
    if (!in.skip('+') && !in.skip('-')) {
        return std::nullopt;
    }
    const auto hour = in.digits(2);
    if (!hour || *hour > 23) {
        return std::nullopt;
    }
    std::optional<int> minute = 0;
    // Anything after the hour must be two digits with an optional colon, so "+0530" and "+05:30"
    // both give 330 minutes, "+02" gives 120 and "+05:3" fails.
    if (!in.atEnd()) {
        in.skip(':');
        minute = in.digits(2);
    }
    if (!minute || *minute > 59) {
        return std::nullopt;
    }
    const minutes offset = hours(*hour) + minutes(*minute);
    // "-05:30" gives -330 minutes.
    return std::optional<minutes>(negative ? -offset : offset);
}

// The number in decimal, with leading zeros up to `width` digits.
void appendDigits(std::string& out, long long value, int width) {
    char digits[24];
    // 24 characters hold any long long with its sign.
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    const auto length = static_cast<int>(end - digits);
    // 7 with width 2 gives "07"; a value longer than the width is written whole.
    if (length < width) {
        out.append(static_cast<std::size_t>(width - length), '0');
    }
    out.append(digits, end);
}

}  // namespace

std::string toIsoDateString(LocalDateTime time) {
    std::string text;
    appendIsoDate(text, time);
    return text;
}

std::string toIsoString(LocalDateTime time) {
    std::string text;
    appendIsoString(text, time);
    return text;
}

void appendIsoDate(std::string& out, LocalDateTime time) {
    const year_month_day date{calendarDay(time)};
    const int year = static_cast<int>(date.year());
    // As printf's "%04d": the sign counts toward the four places.
    if (year < 0) {
        out += '-';
    }
    // Year -5 is written "-005", year 12 "0012".
    appendDigits(out, year < 0 ? -year : year, year < 0 ? 3 : 4);
    out += '-';
    appendDigits(out, static_cast<unsigned>(date.month()), 2);
    out += '-';
    appendDigits(out, static_cast<unsigned>(date.day()), 2);
}

void appendIsoString(std::string& out, LocalDateTime time) {
    appendIsoDate(out, time);
    // The clock time since midnight of the time's calendar day.
    const hh_mm_ss clock{time - calendarDay(time)};
    const auto micros = static_cast<int>(clock.subseconds().count());
    out += 'T';
    appendDigits(out, clock.hours().count(), 2);
    out += ':';
    appendDigits(out, clock.minutes().count(), 2);
    out += ':';
    appendDigits(out, clock.seconds().count(), 2);
    out += '.';
    // 123456 microseconds give ".123" then "456"; 123000 gives ".123" alone.
    appendDigits(out, micros / 1000, 3);
    if (micros % 1000 != 0) {
        appendDigits(out, micros % 1000, 3);
    }
}

std::optional<LocalDateTime> parseIsoString(std::string_view text) {
    Cursor in(text);
    const auto day = readDate(in);
    if (!day) {
        return std::nullopt;
    }
    if (in.atEnd()) {
        // A date alone reads as its midnight.
        return LocalDateTime(*day);
    }
    if (!in.skip('T') && !in.skip(' ')) {
        return std::nullopt;
    }
    const auto clockTime = readClockTime(in);
    if (!clockTime) {
        return std::nullopt;
    }
    const auto zone = readZone(in);
    // Text left after the time or zone fails, as in "2026-03-01T10:00Z1".
    if (!zone || !in.atEnd()) {
        return std::nullopt;
    }
    const LocalDateTime written = *day + *clockTime;
    if (!*zone) {
        return written;
    }
    // Subtracting the offset gives UTC: 10:00 at +01:00 is 09:00 UTC.
    const sys_time<microseconds> instant{written.time_since_epoch() - **zone};
    const LocalDateTime local = toLocalDateTime(instant);
    // A zone can move the time out of the four-digit years, where toIsoString could not write it
    // back in this form.
    const year localYear = year_month_day{calendarDay(local)}.year();
    if (localYear < year(0) || localYear > year(9999)) {
        return std::nullopt;
    }
    return local;
}

}  // namespace trainer
