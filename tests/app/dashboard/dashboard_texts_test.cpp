// The dashboard's worded figures: the age of a session, the time until the exam, and the web
// addresses of the side menu.

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

#include "app/dashboard/edition_links.h"
#include "app/dashboard/exam_countdown.h"
#include "app/dashboard/time_ago.h"
#include "app/shell/link_opener.h"
#include "tests/app/support/phrase_printer.h"

namespace trainer {

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

const LocalDateTime kNow = makeLocalDateTime(2026, 3, 10, 9, 30);

struct AgeCase {
    const char* name;
    microseconds age;
    Phrase expected;

    friend void PrintTo(const AgeCase& c, std::ostream* out) { *out << c.name; }
};

class TimeAgo : public ::testing::TestWithParam<AgeCase> {};

TEST_P(TimeAgo, CutsTheAgeToWholeUnits) {
    EXPECT_EQ(getTimeAgoPhrase(kNow - GetParam().age, kNow), GetParam().expected);
}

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

struct CountdownCase {
    const char* name;
    microseconds left;
    Phrase expected;

    friend void PrintTo(const CountdownCase& c, std::ostream* out) { *out << c.name; }
};

class ExamCountdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(ExamCountdown, NamesTheLargestUnitsLeft) {
    EXPECT_EQ(formatTimeUntilExam(kNow + GetParam().left, kNow), GetParam().expected);
}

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
    EXPECT_EQ(formatTimeUntilExam(makeLocalDateTime(2026, 3, 10), kNow),
              (Phrase{"dashboard.examOverdue"}));
}

struct LinkCase {
    const char* name;
    const char* website;  // null: the row has no website
    const char* value;    // null: the row lacks the key
    const char* expected;

    friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }
};

class EditionLinkRule : public ::testing::TestWithParam<LinkCase> {};

TEST_P(EditionLinkRule, JoinsRelativeValuesToTheWebsite) {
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

struct OpenableCase {
    const char* name;
    const char* address;
    bool openable;

    friend void PrintTo(const OpenableCase& c, std::ostream* out) { *out << c.name; }
};

class OpenableLinks : public ::testing::TestWithParam<OpenableCase> {};

TEST_P(OpenableLinks, OnlyWebAndMailAddressesLeaveTheProgram) {
    EXPECT_EQ(isOpenableLink(QUrl(GetParam().address)), GetParam().openable);
}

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
