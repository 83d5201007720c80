// The statistics page's worded figures: times, the exam rules (outcome, time load, focus), the
// training rows, and the two charts' shapes when there is nothing to show.

#include <gtest/gtest.h>

#include <ostream>

#include "app/pages/page_colors.h"
#include "app/pages/statistics_charts.h"
#include "app/pages/statistics_insights.h"
#include "app/pages/statistics_time_texts.h"
#include "app/widgets/status_colors.h"
#include "tests/app/support/phrase_printer.h"
#include "tests/app/support/shipped_texts.h"

namespace trainer {
namespace {

// Every formatted figure below is checked against this fixed English locale, so decimal points and
// date forms do not depend on the machine running the tests.
const QLocale kEnglish("en");

// Nested texts show as their key and arguments, so the rules are checked on phrases.
InsightWording plainWording() {
    // Renders a nested phrase as the last dot section of its key plus its arguments joined by
    // commas, so a nested duration such as key "statistics.time.durationHours" with arguments 1
    // and 15 is compared as the plain string "durationHours(1,15)".
    return {[](const Phrase& phrase) {
                return phrase.key.section('.', -1) + "(" + phrase.arguments.join(",") + ")";
            },
            kEnglish};
}

// One formatSeconds case, named so that both the instance name and the failure output say which
// boundary failed.
struct SecondsCase {
    const char* name;
    double seconds;
    Phrase expected;

    // Without this overload gtest would print the raw bytes of the struct on failure; only the
    // name is printed.
    friend void PrintTo(const SecondsCase& c, std::ostream* out) { *out << c.name; }
};

class SecondsText : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(SecondsText, RoundsToTenthsBeforeSplittingOffMinutes) {
    EXPECT_EQ(formatSeconds(GetParam().seconds, kEnglish), GetParam().expected);
}

// The name generator turns each case's name into the instance suffix; gtest needs these names to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, SecondsText,
    ::testing::Values(
        SecondsCase{"Zero", 0.0, {"statistics.time.seconds", {"0.0"}}},
        SecondsCase{"QuarterRoundsUp", 45.25, {"statistics.time.seconds", {"45.3"}}},
        SecondsCase{"JustBelowAMinute", 59.94, {"statistics.time.seconds", {"59.9"}}},
        SecondsCase{"RoundsUpToAWholeMinute", 59.96, {"statistics.time.minutes", {"1"}}},
        SecondsCase{"OneMinute", 60.0, {"statistics.time.minutes", {"1"}}},
        SecondsCase{
            "MinuteAndAHalfSeconds", 75.5, {"statistics.time.minutesSeconds", {"1", "15.5"}}},
        SecondsCase{"RoundsUpToTwoMinutes", 119.97, {"statistics.time.minutes", {"2"}}},
        SecondsCase{
            "TwoMinutesAndATenth", 120.06, {"statistics.time.minutesSeconds", {"2", "0.1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tenths follow the locale's decimal separator, so 75.5 seconds becomes 1 minute and "15,5" in
// German; the whole minute count is written without a separator.
TEST(SecondsText, WritesTenthsInTheLocalesForm) {
    EXPECT_EQ(formatSeconds(75.5, QLocale("de")),
              (Phrase{"statistics.time.minutesSeconds", {"1", "15,5"}}));
}

// Durations are whole seconds here, unlike the fractional response times above.
struct DurationCase {
    const char* name;
    long long seconds;
    Phrase expected;

    friend void PrintTo(const DurationCase& c, std::ostream* out) { *out << c.name; }
};

class DurationText : public ::testing::TestWithParam<DurationCase> {};

// The leftover seconds are dropped, not rounded: 59 minutes 59 seconds stays at 59 minutes. From
// one hour the hours key is used, and 125 minutes splits into 2 hours and 5 minutes.
TEST_P(DurationText, CutsHoursAndMinutes) {
    EXPECT_EQ(formatDuration(GetParam().seconds), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DurationText,
    ::testing::Values(
        DurationCase{"Nothing", 0, {"statistics.time.durationMinutes", {"0"}}},
        DurationCase{"AlmostAnHour", 59 * 60 + 59, {"statistics.time.durationMinutes", {"59"}}},
        DurationCase{"OneHour", 60 * 60, {"statistics.time.durationHours", {"1", "0"}}},
        DurationCase{"TwoHoursFive", 125 * 60, {"statistics.time.durationHours", {"2", "5"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected key, icon and colour that one set of exam figures should give.
struct OutcomeCase {
    const char* name;
    ExamFigures figures;
    const char* key;
    Icon icon;
    QColor colour;

    friend void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }
};

class PredictedOutcome : public ::testing::TestWithParam<OutcomeCase> {};

// The outcome row always has a single line, and that line's phrase carries no arguments, only the
// rule's key.
TEST_P(PredictedOutcome, TakesTheFirstRuleThatHolds) {
    const InsightRow row = outcomeInsight(GetParam().figures);
    ASSERT_EQ(row.lines.size(), 1u);
    EXPECT_EQ(row.lines[0].text, Phrase{GetParam().key});
    EXPECT_EQ(row.icon, GetParam().icon);
    EXPECT_EQ(row.colour, GetParam().colour);
}

// With the defaults, no question is new, so the readiness counts in full unless a case passes a
// count of new questions.
ExamFigures outcomeFigures(double readiness, double mastery, double pass, int fresh = 0,
                           int total = 100) {
    return {.readiness = readiness,
            .totalQuestions = total,
            .newCount = fresh,
            .mastery = mastery,
            .passPercentage = pass};
}

// Traced cases: a pass mark of 0 gives the grey not-applicable row whatever the other figures are.
// Mastery 0.7 against a pass mark of 70 still counts as likely to pass, while 0.69 drops to
// borderline. A total of 0 with 5 new questions is not divided by; it is treated as no new share,
// so readiness 0.8 keeps its full weight and the row stays green.
INSTANTIATE_TEST_SUITE_P(
    Rules, PredictedOutcome,
    ::testing::Values(
        OutcomeCase{"NoPassMark", outcomeFigures(0.9, 0.9, 0),
                    "statistics.insights.outcome.notApplicable", Icon::Help, pageColors::grey},
        OutcomeCase{"LikelyPassAtMasteryEdge", outcomeFigures(0.8, 0.7, 70),
                    "statistics.insights.outcome.likelyPass", Icon::CheckCircle, pageColors::green},
        OutcomeCase{"BorderlineJustBelowMastery", outcomeFigures(0.8, 0.69, 70),
                    "statistics.insights.outcome.borderline", Icon::Warning, pageColors::orange},
        // Half the questions new: the readiness counts three quarters, 0.6 < 0.63.
        OutcomeCase{"NewQuestionsLowerTheReadiness", outcomeFigures(0.8, 0.9, 70, 50),
                    "statistics.insights.outcome.borderline", Icon::Warning, pageColors::orange},
        OutcomeCase{"NeedsWorkBelowHalfMastery", outcomeFigures(0.5, 0.4, 70),
                    "statistics.insights.outcome.needsWork", Icon::Error, pageColors::red},
        OutcomeCase{"SignificantWork", outcomeFigures(0.3, 0.9, 70),
                    "statistics.insights.outcome.significantWork", Icon::Error,
                    pageColors::darkRed},
        OutcomeCase{"NoQuestionsCountNoNewShare", outcomeFigures(0.8, 0.7, 70, 5, 0),
                    "statistics.insights.outcome.likelyPass", Icon::CheckCircle,
                    pageColors::green}),
    [](const auto& info) { return std::string(info.param.name); });

// Average seconds per answer against an exam of the given minutes and questions, with the icon and
// colour expected for that load.
struct LoadCase {
    const char* name;
    int examMinutes;
    int examQuestions;
    double perQuestion;
    Icon icon;
    QColor colour;

    friend void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }
};

class TimeLoad : public ::testing::TestWithParam<LoadCase> {};

// Whatever the load, the row holds two lines, and the second one uses the small accent style.
TEST_P(TimeLoad, ColoursTheRowByTheShareOfTheExamTime) {
    const LoadCase& c = GetParam();
    const InsightRow row = timeInsight({.avgResponseTime = c.perQuestion,
                                        .examMinutes = c.examMinutes,
                                        .examQuestions = c.examQuestions},
                                       plainWording());
    EXPECT_EQ(row.icon, c.icon);
    EXPECT_EQ(row.colour, c.colour);
    ASSERT_EQ(row.lines.size(), 2u);
    EXPECT_EQ(row.lines[1].style, InsightLine::Style::smallAccent);
}

// 60 minutes for 40 questions leaves 90 seconds per question. 45 seconds is half of that and 72 is
// exactly 0.8 of it; both are green, so the boundary is inclusive. 81 seconds is orange, and 90 is
// still orange, so the full exam time is inclusive too. 91 seconds goes past it and turns red.
INSTANTIATE_TEST_SUITE_P(
    Loads, TimeLoad,
    ::testing::Values(LoadCase{"WellInside", 60, 40, 45, Icon::Timer, pageColors::green},
                      LoadCase{"ExactlyEightTenths", 60, 40, 72, Icon::Timer, pageColors::green},
                      LoadCase{"Tight", 60, 40, 81, Icon::AvTimer, pageColors::orange},
                      LoadCase{"ExactlyTheExamTime", 60, 40, 90, Icon::AvTimer, pageColors::orange},
                      LoadCase{"TooSlow", 60, 40, 91, Icon::TimerOff, pageColors::red}),
    [](const auto& info) { return std::string(info.param.name); });

// 75.5 seconds times 60 questions is 4530 seconds; cut to minutes that is 1 hour 15 minutes, and
// the 90 minute exam is 1 hour 30. Per question, 75.5 seconds is compared with 5400 / 60 = 90
// seconds. The tenths are kept even when they are zero, as in "30.0".
TEST(TimeLoad, WordsTheEstimateAndThePacePerQuestion) {
    const InsightRow row = timeInsight(
        {.avgResponseTime = 75.5, .examMinutes = 90, .examQuestions = 60}, plainWording());
    EXPECT_EQ(row.lines[0].text, (Phrase{"statistics.insights.time.estimate",
                                         {"durationHours(1,15)", "durationHours(1,30)"}}));
    EXPECT_EQ(row.lines[1].text, (Phrase{"statistics.insights.time.perQuestion",
                                         {"minutesSeconds(1,15.5)", "minutesSeconds(1,30.0)"}}));
}

// Each of the three sets leaves out one figure: the exam minutes, the exam question count, or the
// average response time. Any of these gaps gives the single grey not-applicable line.
TEST(TimeLoad, WithoutExamTimeCountOrAnsweredQuestionThereIsNoEstimate) {
    for (const ExamFigures& figures : {ExamFigures{.avgResponseTime = 30, .examQuestions = 40},
                                       ExamFigures{.avgResponseTime = 30, .examMinutes = 60},
                                       ExamFigures{.examMinutes = 60, .examQuestions = 40}}) {
        const InsightRow row = timeInsight(figures, plainWording());
        ASSERT_EQ(row.lines.size(), 1u);
        EXPECT_EQ(row.lines[0].text, Phrase{"statistics.insights.time.notApplicable"});
        EXPECT_EQ(row.colour, pageColors::grey);
    }
}

// Counts of new, wrongly answered and due questions, with the phrase expected to name the group to
// work on first.
struct FocusCase {
    const char* name;
    int fresh;
    int wrong;
    int due;
    Phrase expected;

    friend void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }
};

class Focus : public ::testing::TestWithParam<FocusCase> {};

// The total is fixed at 100, so "a third are new" means more than 33 new questions.
TEST_P(Focus, NamesTheGroupToWorkOnFirst) {
    const FocusCase& c = GetParam();
    const InsightRow row = focusInsight(
        {.totalQuestions = 100, .newCount = c.fresh, .wrongCount = c.wrong, .dueCount = c.due});
    ASSERT_EQ(row.lines.size(), 1u);
    EXPECT_EQ(row.lines[0].text, c.expected);
}

// Traced cases: 4 wrong against 10 new is not more than half, so new comes first, while 6 wrong is
// more than 5 and wins. With 40 of 100 new, new wins even though 30 wrong is more than half of 40.
// Due counts only when nothing is new or wrong, and all zeros give the all-clear phrase with no
// argument.
INSTANTIATE_TEST_SUITE_P(
    Rules, Focus,
    ::testing::Values(
        FocusCase{"NewWhenFewWrong", 10, 4, 0, {"statistics.insights.focus.newPriority", {"10"}}},
        FocusCase{
            "WrongWhenMoreThanHalfTheNew", 10, 6, 0, {"statistics.insights.focus.wrong", {"6"}}},
        FocusCase{"NewWhenMoreThanAThirdAreNew",
                  40,
                  30,
                  0,
                  {"statistics.insights.focus.newPriority", {"40"}}},
        FocusCase{"DueWhenNothingNewOrWrong", 0, 0, 3, {"statistics.insights.focus.due", {"3"}}},
        FocusCase{"AllClear", 0, 0, 0, {"statistics.insights.focus.allClear"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Empty insights and no categories still give three rows. The first row's first line has an empty
// key and a zero duration, the second row is grey, and the third ends with the no-history line in
// the small error style.
TEST(TrainingRows, WithoutHistoryTheConsistencyIsGreyAndNoRecommendationIsMade) {
    const std::vector<InsightRow> rows = trainingInsightRows({}, {}, plainWording());
    ASSERT_EQ(rows.size(), 3u) << "no weakest category without statistics";
    EXPECT_EQ(rows[0].lines[0].text, (Phrase{{}, {"durationMinutes(0)"}}));
    EXPECT_EQ(rows[1].colour, pageColors::grey);
    EXPECT_EQ(rows[2].lines.back().text, Phrase{"statistics.training_noStudyHistory"});
    EXPECT_EQ(rows[2].lines.back().style, InsightLine::Style::smallError);
}

// The weakest category row is inserted as the third of four only when its id appears in the quiz's
// categories. A rate of 0.254 is shown as 25 percent of 12 questions. In the mastery row, 600
// seconds is 10 minutes, 3725 seconds is cut to 1 hour 2 minutes, the factor 1.26 is written as
// 1.3, and the stored timestamp becomes a short English date. A streak of 2 colours the
// consistency row green.
TEST(TrainingRows, WeakestCategoryShowsOnlyWhenTheQuizHasIt) {
    TrainingInsights insights;
    insights.trainingStreak = 2;
    insights.weakestCategory = 7;
    insights.weakestCategoryStats =
        CategoryPerformance{.categoryId = 7, .totalQuestions = 12, .correctRate = 0.254};
    insights.timeBreakdown = {
        .initialLearning = 600, .reviewTime = 3725, .difficultyAdjustment = 1.26};
    insights.studyRecommendations = {.currentDailyAverage = 900,
                                     .recommendedDailyTime = 120,
                                     .estimatedCompletionDate = "2026-04-09T09:30:00.000",
                                     .daysToComplete = 30};
    const std::vector<QuestionCategory> categories{{.id = 7, .name = "Subnetting"}};

    const std::vector<InsightRow> rows = trainingInsightRows(insights, categories, plainWording());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].colour, pageColors::green);
    EXPECT_EQ(rows[2].name, "weakestCategoryInsight");
    EXPECT_EQ(rows[2].lines[0].text, (Phrase{{}, {"Subnetting"}}));
    EXPECT_EQ(rows[2].lines[1].text, (Phrase{"statistics.training_categoryStats", {"25", "12"}}));
    const std::vector<InsightLine>& mastery = rows[3].lines;
    EXPECT_EQ(mastery[2].text,
              (Phrase{"statistics.training_initialLearning", {"durationMinutes(10)"}}));
    EXPECT_EQ(mastery[3].text, (Phrase{"statistics.training_reviewTime", {"durationHours(1,2)"}}));
    EXPECT_EQ(mastery[4].text, (Phrase{"statistics.training_difficultyFactor", {"1.3"}}));
    EXPECT_EQ(mastery[8].text,
              (Phrase{"statistics.training_estimatedCompletionDate", {"Apr 9, 2026"}}));
    EXPECT_EQ(mastery[9].text, (Phrase{"statistics.training_daysToComplete", {"30"}}));

    EXPECT_EQ(trainingInsightRows(insights, {{.id = 8, .name = "Other"}}, plainWording()).size(),
              3u);
}

TEST(StatusPie, EveryShareZeroDrawsOneGreySectionOfZeroPercent) {
    const auto english = testing::shippedTexts("en");
    EXPECT_EQ(statusSections({}, *english),
              (std::vector<PieSection>{{"0%", pageColors::grey, 1.0}}));
    const StatusDistribution shares{
        .correct = 0.505, .wrong = 0.25, .forgotten = 0.0, .new_ = 0.245};
    const std::vector<PieSection> sections = statusSections(shares, *english);
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[0], (PieSection{"51%", statusColors::correct, 0.505}));
    EXPECT_EQ(sections[2].label, "0%");
    EXPECT_EQ(sections[3].colour, statusColors::fresh);
    // German writes a space before the sign.
    EXPECT_EQ(statusSections(shares, *testing::shippedTexts("de"))[0].label, "51 %");
}

// A flat series, whether all 0 or all 40, gets a fixed 0 to 100 range. A varying series spans its
// own smallest and largest values, here 0 to 80.
TEST(ProgressRange, FollowsTheDataUnlessEveryValueIsTheSame) {
    EXPECT_EQ(progressRange({0, 0, 0, 0, 0, 0, 0}), (ValueRange{0, 100}));
    EXPECT_EQ(progressRange({40, 40, 40, 40, 40, 40, 40}), (ValueRange{0, 100}));
    EXPECT_EQ(progressRange({20, 40, 0, 0, 80, 60, 0}), (ValueRange{0, 80}));
}

}  // namespace
}  // namespace trainer
