/*
 * Checks the ISO 8601 text form of LocalDateTime. Times are written with milliseconds always and
 * microseconds only when present, and read in the full form and several shorter ones. Malformed
 * text is refused, and times with a zone designator are converted to local time. Calendar days are
 * stepped across a daylight saving change. Tests that depend on the zone run in IsoTimeInZone,
 * which sets TZ for each test and restores it after. The last test checks that appendIsoString,
 * toIsoString and toIsoDateString agree at the edges of the calendar.
 */
#include "domain/support/iso_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace trainer {
namespace {

using namespace std::chrono;

TEST(IsoTime, WritesMillisecondsAndMicrosecondsOnlyWhenNotZero) {
    // The three millisecond digits are always written, ".000" included. Three more appear only
    // when microseconds within the millisecond are not zero: 250 ms plus 413 µs gives ".250413",
    // and 5 µs alone gives ".000005".
    const LocalDateTime time = makeLocalDateTime(2026, 3, 1, 14, 5, 9, 123);
    EXPECT_EQ(toIsoString(time), "2026-03-01T14:05:09.123");
    EXPECT_EQ(toIsoString(makeLocalDateTime(2025, 3, 14, 9, 5, 7, 250) + microseconds(413)),
              "2025-03-14T09:05:07.250413");
    EXPECT_EQ(toIsoString(makeLocalDateTime(2026, 12, 31)), "2026-12-31T00:00:00.000");
    EXPECT_EQ(toIsoString(makeLocalDateTime(2026, 1, 2) + microseconds(5)),
              "2026-01-02T00:00:00.000005");
}

TEST(IsoTime, RoundTripsWrittenText) {
    // The last time carries 1 ms plus 999 µs, so its six fractional digits must read back exactly.
    for (const LocalDateTime time :
         {makeLocalDateTime(2026, 3, 1, 14, 5, 9, 123), makeLocalDateTime(1999, 12, 31, 23, 59, 59),
          makeLocalDateTime(2024, 2, 29, 0, 0, 0, 1) + microseconds(999)}) {
        EXPECT_EQ(parseIsoString(toIsoString(time)), time) << toIsoString(time);
    }
}

TEST(IsoTime, ReadsTheShorterForms) {
    const struct {
        const char* text;
        LocalDateTime expected;
    } cases[] = {
        {"2026-03-01", makeLocalDateTime(2026, 3, 1)},
        {"2026-03-01T14:05", makeLocalDateTime(2026, 3, 1, 14, 5)},
        {"2026-03-01T14:05:09", makeLocalDateTime(2026, 3, 1, 14, 5, 9)},
        {"2026-03-01 14:05:09.5", makeLocalDateTime(2026, 3, 1, 14, 5, 9, 500)},
        {"2026-03-01T14:05:09,123", makeLocalDateTime(2026, 3, 1, 14, 5, 9, 123)},
        {"2026-03-01T14:05:09.123456",
         makeLocalDateTime(2026, 3, 1, 14, 5, 9, 123) + microseconds(456)},
    };
    for (const auto& c : cases) {
        // A date alone reads as midnight, and missing seconds read as zero. A space may stand for
        // T and a comma for the point. One fractional digit is tenths, so ".5" is 500 ms.
        EXPECT_EQ(parseIsoString(c.text), c.expected) << c.text;
    }
}

TEST(IsoTime, RejectsMalformedText) {
    for (const char* text :
         {"", "2026-3-01", "2026-02-30", "2026-13-01", "2026-03-01T", "2026-03-01T24:00:00",
          "2026-03-01T14:60:00", "2026-03-01T14:05:60", "2026-03-01T14:05:09.",
          "2026-03-01T14:05:09.1234567", "2026-03-01T14:05:09.123 ", "2026-03-01Z",
          "2026-03-01T14:05:09+1", "01.03.2026", "2026-03-01T14:05:09.123x",
          // Digits past the sixth are refused before they are added up.
          "2026-03-01T14:05:09,3000004514", "2026-03-01T14:05:09.99999999999999999999"}) {
        EXPECT_EQ(parseIsoString(text), std::nullopt) << text;
    }
}

// Runs the test body in a fixed zone with daylight saving (Central European rules).
class IsoTimeInZone : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied because setenv may change the string that getenv's pointer refers
        // to. tzset then makes the C library read the new TZ.
        const char* previous = std::getenv("TZ");
        m_previous = previous ? std::optional<std::string>(previous) : std::nullopt;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        // TZ is unset when it was not set before, and tzset runs again so that later tests see the
        // zone they started with.
        if (m_previous) {
            setenv("TZ", m_previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> m_previous;
};

TEST_F(IsoTimeInZone, ConvertsZoneDesignatorsToLocalTime) {
    // The zone is one hour ahead of UTC in January and two in July, so 12:00Z reads as 13:00 and
    // 14:00. An offset is taken away to reach UTC: 12:00+05:30 is 06:30 UTC and 07:30 local, while
    // 12:00-0100 is 13:00 UTC and 14:00 local. The last one shows that the colon in an offset may
    // be left out.
    EXPECT_EQ(parseIsoString("2026-01-15T12:00:00Z"), makeLocalDateTime(2026, 1, 15, 13));
    EXPECT_EQ(parseIsoString("2026-07-15T12:00:00.250Z"),
              makeLocalDateTime(2026, 7, 15, 14, 0, 0, 250));
    EXPECT_EQ(parseIsoString("2026-01-15T12:00:00+05:30"), makeLocalDateTime(2026, 1, 15, 7, 30));
    EXPECT_EQ(parseIsoString("2026-01-15T12:00-0100"), makeLocalDateTime(2026, 1, 15, 14));
}

// The time read from the text as it is written back, or "none".
std::string readBack(const char* text) {
    const auto time = parseIsoString(text);
    return time ? toIsoString(*time) : "none";
}

TEST_F(IsoTimeInZone, ConvertsZonedTimesOfEveryFourDigitYear) {
    const struct {
        const char* text;
        const char* local;
    } cases[] = {
        {"1012-03-14T09:05:07Z", "1012-03-14T10:05:07.000"},
        {"2300-01-01T00:00:00Z", "2300-01-01T01:00:00.000"},
        {"1677-01-01T00:12:43.145224Z", "1677-01-01T01:12:43.145224"},
        {"2262-12-31T23:47:16.854776+00:00", "2263-01-01T00:47:16.854776"},
        {"0000-01-01T00:00:00+01:00", "0000-01-01T00:00:00.000"},
        {"9999-12-31T22:59:59.999999Z", "9999-12-31T23:59:59.999999"},
        {"9999-07-31T12:00-0530", "9999-07-31T19:30:00.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readBack(c.text), c.local) << c.text;
    }
}

TEST_F(IsoTimeInZone, RefusesZonedTimesWhoseLocalTimeHasNoFourDigitYear) {
    // The local time could not be written back in the same form.
    for (const char* text : {"9999-12-31T23:00:00Z", "9999-12-31T20:00:00-05:00",
                             "0000-01-01T00:30:00+02:00", "0000-01-01T00:59:59.999999+02:01"}) {
        EXPECT_EQ(readBack(text), "none") << text;
    }
}

TEST_F(IsoTimeInZone, CalendarDayStepKeepsClockTimeAcrossDaylightSaving) {
    // Clocks go forward on 2026-03-29 at 02:00 local time: that day has 23 hours.
    const auto noonBefore = sys_days(2026y / March / 28) + 11h;  // 12:00 local, UTC+1
    const LocalDateTime local = toLocalDateTime(noonBefore);
    EXPECT_EQ(toIsoString(local), "2026-03-28T12:00:00.000");

    const LocalDateTime nextDay = addCalendarDays(local, 1);
    EXPECT_EQ(toIsoString(nextDay), "2026-03-29T12:00:00.000");
    // Real time runs 23 hours to the same clock time on the next day, because a local hour is
    // skipped; 24 hours land an hour later.
    EXPECT_EQ(toLocalDateTime(noonBefore + 23h), nextDay);
    EXPECT_EQ(toIsoString(toLocalDateTime(noonBefore + 24h)), "2026-03-29T13:00:00.000");

    // Days are counted by calendar date, not by elapsed time: 23:30 to 00:30 the next day is one
    // day. Going back from October 26 to 24, across the autumn change, gives -2.
    EXPECT_EQ(calendarDaysBetween(local, nextDay), 1);
    EXPECT_EQ(calendarDaysBetween(makeLocalDateTime(2026, 3, 28, 23, 30),
                                  makeLocalDateTime(2026, 3, 29, 0, 30)),
              1);
    EXPECT_EQ(calendarDaysBetween(makeLocalDateTime(2026, 10, 26), makeLocalDateTime(2026, 10, 24)),
              -2);
}

// The writers of large files append the text in place; it is the text toIsoString gives, with
// printf's forms at the edges of the calendar.
TEST(IsoTime, AppendedTextIsTheTextOfEveryTime) {
    const std::pair<LocalDateTime, std::string> cases[] = {
        {LocalDateTime{}, "1970-01-01T00:00:00.000"},
        {LocalDateTime{} - microseconds(1), "1969-12-31T23:59:59.999999"},
        {makeLocalDateTime(0, 1, 1), "0000-01-01T00:00:00.000"},
        {makeLocalDateTime(9999, 12, 31, 23, 59, 59, 999) + microseconds(999),
         "9999-12-31T23:59:59.999999"},
        {makeLocalDateTime(-1, 6, 15, 7, 8, 9), "-001-06-15T07:08:09.000"},
        {makeLocalDateTime(-12345, 1, 1), "-12345-01-01T00:00:00.000"},
        {makeLocalDateTime(12345, 1, 1), "12345-01-01T00:00:00.000"},
        {makeLocalDateTime(2025, 3, 14) + microseconds(1), "2025-03-14T00:00:00.000001"},
        {makeLocalDateTime(2025, 3, 14) + microseconds(999000), "2025-03-14T00:00:00.999"},
    };
    for (const auto& [time, expected] : cases) {
        SCOPED_TRACE(expected);
        // Text already in the string must stay in front of what is appended.
        std::string appended = "before ";
        appendIsoString(appended, time);
        EXPECT_EQ(appended, "before " + expected);
        EXPECT_EQ(toIsoString(time), expected);
        // The date form must be exactly the part of the full text before T.
        EXPECT_EQ(toIsoDateString(time), expected.substr(0, expected.find('T')));
    }
}

}  // namespace
}  // namespace trainer
