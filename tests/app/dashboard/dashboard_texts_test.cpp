// The dashboard's worded figures: the age of a session, the time until the exam, and the web
// addresses of the side menu.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "app/dashboard/edition_links.h"
#include "app/dashboard/exam_countdown.h"
#include "app/dashboard/time_ago.h"
#include "app/shell/link_opener.h"
#include "tests/app/support/phrase_printer.h"

namespace trainer {

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// A fixed local time at 09:30 that the age and countdown suites measure against, so no result
// hangs on the real clock; the on-the-day test relies on it lying 9 h 30 min after the start of
// its own day.
const LocalDateTime kNow = makeLocalDateTime(2026, 3, 10, 9, 30);

// One row of the age table: `age` is subtracted from `kNow` to give the session's time, and
// `expected` is the whole phrase, a key with its argument strings, compared as one value.
struct AgeCase {
    const char* name;
    microseconds age;
    Phrase expected;

    // Google Test calls a `PrintTo` found by argument lookup when it prints a parameter, so
    // failure messages show only the case name and no printer for `Phrase` or `microseconds` is
    // needed.
    friend void PrintTo(const AgeCase& c, std::ostream* out) { *out << c.name; }
};

class TimeAgo : public ::testing::TestWithParam<AgeCase> {};

// The pairs around each unit step show truncation rather than rounding: 59 s is "just now" and 60
// s is 1 minute; 59 min 59 s stays 59 minutes; 23 h 59 min stays 23 hours; 9 days 5 h is 9 days. A
// negative age, a session later than now, also reads as "just now".
TEST_P(TimeAgo, CutsTheAgeToWholeUnits) {
    EXPECT_EQ(getTimeAgoPhrase(kNow - GetParam().age, kNow), GetParam().expected);
}

// The last argument turns each case's name into the generated test's name, so names must be unique
// and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ages, TimeAgo,
    ::testing::Values(AgeCase{"FiftyNineSeconds", 59s, {"dashboard.timeAgo.justNow"}},
                      AgeCase{"SixtySeconds", 60s, {"dashboard.timeAgo.minutesAgo", {"1"}}},
                      AgeCase{
                          "AlmostAnHour", 59min + 59s, {"dashboard.timeAgo.minutesAgo", {"59"}}},
                      AgeCase{"SixtyMinutes", 60min, {"dashboard.timeAgo.hoursAgo", {"1"}}},
                      AgeCase{"AlmostADay", 23h + 59min, {"dashboard.timeAgo.hoursAgo", {"23"}}},
                      AgeCase{"TwentyFourHours", 24h, {"dashboard.timeAgo.daysAgo", {"1"}}},
                      AgeCase{"NineDays", days(9) + 5h, {"dashboard.timeAgo.daysAgo", {"9"}}},
                      AgeCase{"InTheFuture", -3h, {"dashboard.timeAgo.justNow"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One countdown row: `left` is added to `kNow` to place the exam, and `expected` is the phrase
// that must come back.
struct CountdownCase {
    const char* name;
    microseconds left;
    Phrase expected;

    friend void PrintTo(const CountdownCase& c, std::ostream* out) { *out << c.name; }
};

class ExamCountdown : public ::testing::TestWithParam<CountdownCase> {};

// The format follows the largest unit left, and lower units are still printed when zero. 1 day 5
// min 30 s gives days, hours, minutes = 1, 0, 5, with the seconds dropped. Under a day, hours,
// minutes and seconds are given (23, 59, 59). Under an hour, minutes and seconds are given. Under
// a minute, only seconds. Exactly zero left still reads "0 seconds", and only a time strictly
// past, as at −1 s, reads as overdue.
TEST_P(ExamCountdown, NamesTheLargestUnitsLeft) {
    EXPECT_EQ(formatTimeUntilExam(kNow + GetParam().left, kNow), GetParam().expected);
}

// Boundary rows sit on both sides of each format change, plus a 100-day row that shows days are
// not capped or wrapped.
INSTANTIATE_TEST_SUITE_P(
    TimesLeft, ExamCountdown,
    ::testing::Values(
        CountdownCase{"ExactlyNow", 0s, {"dashboard.seconds", {"0"}}},
        CountdownCase{"OneSecondPast", -1s, {"dashboard.examOverdue"}},
        CountdownCase{"OneDayFiveMinutes",
                      days(1) + 5min + 30s,
                      {"dashboard.daysHoursMinutes", {"1", "0", "5"}}},
        CountdownCase{
            "AlmostADay", 23h + 59min + 59s, {"dashboard.hoursMinutesSeconds", {"23", "59", "59"}}},
        CountdownCase{"TwoMinutes", 2min + 3s, {"dashboard.minutesSeconds", {"2", "3"}}},
        CountdownCase{"FiftyNineSeconds", 59s, {"dashboard.seconds", {"59"}}},
        CountdownCase{
            "HundredDays", days(100) + 7h, {"dashboard.daysHoursMinutes", {"100", "7", "0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored date is the start of the exam day, so on that day the exam reads as overdue.
TEST(ExamCountdownOnTheDay, TheExamDayItselfIsOverdue) {
    // With no time of day the date is its midnight, which at 09:30 lies 9 h 30 min behind `kNow`.
    // It therefore takes the same overdue branch as the −1 s case.
    EXPECT_EQ(formatTimeUntilExam(makeLocalDateTime(2026, 3, 10), kNow),
              (Phrase{"dashboard.examOverdue"}));
}

// Berlin's rules, written out so that no zone database is needed: the clocks go forward on
// 29 March 2026 at 02:00 and back on 25 October 2026 at 03:00.
class InBerlin : public ::testing::Test {
protected:
    // The POSIX rule string gives standard time CET at UTC+1 (the offset's sign is inverted in
    // this syntax) and summer time CEST. Summer time begins on the last Sunday of March at the
    // default 02:00 and ends on the last Sunday of October at 03:00.
    InBerlin() {
        // When TZ is unset, `m_previous` stays empty, and the destructor's empty string then
        // unsets TZ again rather than setting it.
        if (const char* zone = std::getenv("TZ")) {
            m_previous = zone;
        }
        setZone("CET-1CEST,M3.5.0,M10.5.0/3");
    }
    // Google Test destroys the fixture after each test, so the zone is put back before the next
    // test, and later suites see the process's own zone.
    ~InBerlin() override { setZone(m_previous.c_str()); }

private:
    // `setenv` with overwrite 1 replaces any value. `tzset` makes the C library reread TZ; without
    // it, later local-time conversions could keep the old zone.
    static void setZone(const char* zone) {
        if (*zone == '\0') {
            unsetenv("TZ");
        } else {
            setenv("TZ", zone, 1);
        }
        tzset();
    }
    // The TZ value found at construction, or empty if there was none.
    std::string m_previous;
};

// One pair of wall-clock times checked both ways: the age of something at `earlier` seen at
// `later`, and the countdown to `later` seen from `earlier`.
struct ClockChangeCase {
    const char* name;
    LocalDateTime earlier;
    LocalDateTime later;
    Phrase age;        // of a session at `earlier`, seen at `later`
    Phrase countdown;  // to an exam at `later`, seen at `earlier`

    friend void PrintTo(const ClockChangeCase& c, std::ostream* out) { *out << c.name; }
};

// `TEST_P` needs one fixture class that both sets the zone (from `InBerlin`) and supplies
// `GetParam` (from `WithParamInterface`).
class AcrossAClockChange : public InBerlin,
                           public ::testing::WithParamInterface<ClockChangeCase> {};

// Days are counted as calendar days, and the rest as the real hours that pass. In the spring
// night, 01:30 to 03:30 on the clock is one real hour, and evening to morning is 10 wall hours but
// 9 real ones. The 23-hour spring day from 03:00 to 03:00 is still 1 day 0 h. In autumn, 01:30 to
// 03:30 is 3 real hours. Noon to the midnight two clock days later is 1 calendar day (25 real
// hours) plus 12 h. That gives 1 day 12 h, not the 37 real hours.
TEST_P(AcrossAClockChange, CountCalendarDaysAndTheHoursThatPass) {
    EXPECT_EQ(getTimeAgoPhrase(GetParam().earlier, GetParam().later), GetParam().age);
    EXPECT_EQ(formatTimeUntilExam(GetParam().later, GetParam().earlier), GetParam().countdown);
}

// The summer row, away from any change, checks that the zone alone alters nothing: 2 h 45 min
// truncates to 2 hours ago and counts down as 2, 45, 0.
INSTANTIATE_TEST_SUITE_P(
    Berlin2026, AcrossAClockChange,
    ::testing::Values(ClockChangeCase{"SpringNightOneHourPasses",
                                      makeLocalDateTime(2026, 3, 29, 1, 30),
                                      makeLocalDateTime(2026, 3, 29, 3, 30),
                                      {"dashboard.timeAgo.hoursAgo", {"1"}},
                                      {"dashboard.hoursMinutesSeconds", {"1", "0", "0"}}},
                      ClockChangeCase{"SpringDayOfTwentyThreeHoursIsADay",
                                      makeLocalDateTime(2026, 3, 28, 3, 0),
                                      makeLocalDateTime(2026, 3, 29, 3, 0),
                                      {"dashboard.timeAgo.daysAgo", {"1"}},
                                      {"dashboard.daysHoursMinutes", {"1", "0", "0"}}},
                      ClockChangeCase{"SpringTwoDaysToTheExamDay",
                                      makeLocalDateTime(2026, 3, 28, 0, 0),
                                      makeLocalDateTime(2026, 3, 30, 0, 0),
                                      {"dashboard.timeAgo.daysAgo", {"2"}},
                                      {"dashboard.daysHoursMinutes", {"2", "0", "0"}}},
                      ClockChangeCase{"SpringEveningToMorning",
                                      makeLocalDateTime(2026, 3, 28, 22, 15),
                                      makeLocalDateTime(2026, 3, 29, 8, 15),
                                      {"dashboard.timeAgo.hoursAgo", {"9"}},
                                      {"dashboard.hoursMinutesSeconds", {"9", "0", "0"}}},
                      ClockChangeCase{"AutumnNightThreeHoursPass",
                                      makeLocalDateTime(2026, 10, 25, 1, 30),
                                      makeLocalDateTime(2026, 10, 25, 3, 30),
                                      {"dashboard.timeAgo.hoursAgo", {"3"}},
                                      {"dashboard.hoursMinutesSeconds", {"3", "0", "0"}}},
                      ClockChangeCase{"AutumnDayAndAHalf",
                                      makeLocalDateTime(2026, 10, 24, 12, 0),
                                      makeLocalDateTime(2026, 10, 26, 0, 0),
                                      {"dashboard.timeAgo.daysAgo", {"1"}},
                                      {"dashboard.daysHoursMinutes", {"1", "12", "0"}}},
                      ClockChangeCase{"SummerWeekdayNoChange",
                                      makeLocalDateTime(2026, 7, 1, 9, 0),
                                      makeLocalDateTime(2026, 7, 1, 11, 45),
                                      {"dashboard.timeAgo.hoursAgo", {"2"}},
                                      {"dashboard.hoursMinutesSeconds", {"2", "45", "0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Null pointers stand for keys left out of the row, a case an empty string cannot express, since
// an empty `blog` value is tested apart.
struct LinkCase {
    const char* name;
    const char* website;  // null: the row has no website
    const char* value;    // null: the row lacks the key
    const char* expected;

    friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }
};

class EditionLinkRule : public ::testing::TestWithParam<LinkCase> {};

// A relative value is joined to the website with exactly one slash, whether the website ends in
// one or the value begins with one. An http or https value stands alone, with its scheme lowered.
// An empty or absent value gives the website as written, trailing slash kept. With no website,
// "blog" becomes "/blog".
TEST_P(EditionLinkRule, JoinsRelativeValuesToTheWebsite) {
    // A default-built JSON value is null; `object()` makes the row an empty object even when
    // neither key is then added.
    nlohmann::ordered_json row = nlohmann::ordered_json::object();
    if (GetParam().website != nullptr) {
        row["website"] = GetParam().website;
    }
    if (GetParam().value != nullptr) {
        row["blog"] = GetParam().value;
    }
    EXPECT_EQ(getFullUri(row, "blog").toString().toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, EditionLinkRule,
    ::testing::Values(LinkCase{"RelativeToWebsiteWithSlash", "https://esterby.example/", "blog",
                               "https://esterby.example/blog"},
                      LinkCase{"LeadingSlashIsDropped", "https://esterby.example/", "/blog",
                               "https://esterby.example/blog"},
                      LinkCase{"RelativeToWebsiteWithoutSlash", "https://esterby.example", "blog",
                               "https://esterby.example/blog"},
                      // The scheme is case-blind; the address reads with it in lower case.
                      LinkCase{"AbsoluteInCapitals", "https://esterby.example",
                               "HTTPS://news.example/x", "https://news.example/x"},
                      LinkCase{"AbsoluteHttp", "https://esterby.example", "http://news.example",
                               "http://news.example"},
                      LinkCase{"EmptyGivesTheWebsite", "https://esterby.example/", "",
                               "https://esterby.example/"},
                      LinkCase{"AbsentGivesTheWebsite", "https://esterby.example", nullptr,
                               "https://esterby.example"},
                      LinkCase{"RelativeWithoutWebsite", nullptr, "blog", "/blog"}),
    [](const auto& info) { return std::string(info.param.name); });

// One address with the answer `isOpenableLink` must give.
struct OpenableCase {
    const char* name;
    const char* address;
    bool openable;

    friend void PrintTo(const OpenableCase& c, std::ostream* out) { *out << c.name; }
};

class OpenableLinks : public ::testing::TestWithParam<OpenableCase> {};

// Only http or https with a host (in any letter case) and mailto with an address count. A bare
// "mailto:", a hostless https, a relative path, a file URL, a script URL and an empty string are
// all refused.
TEST_P(OpenableLinks, OnlyWebAndMailAddressesLeaveTheProgram) {
    EXPECT_EQ(isOpenableLink(QUrl(GetParam().address)), GetParam().openable);
}

// Names again become test names, so each must be unique and an identifier.
INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenableLinks,
    ::testing::Values(OpenableCase{"Https", "https://esterby.example/privacy", true},
                      OpenableCase{"HttpInCapitals", "HTTP://esterby.example", true},
                      OpenableCase{"Mailto", "mailto:support@esterby.example", true},
                      OpenableCase{"EmptyMailto", "mailto:", false},
                      OpenableCase{"WebWithoutHost", "https:///path", false},
                      OpenableCase{"RelativePath", "/blog", false},
                      OpenableCase{"LocalFile", "file:///etc/passwd", false},
                      OpenableCase{"Script", "javascript:alert(1)", false},
                      OpenableCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
