/*
 * Tests the choice of questions for a training run and the counting of questions per priority.
 * selectQuestions takes the statistics, a SelectionRequest, the current time and a random source,
 * and returns ids in a shuffled order, so the tests compare sets and sizes. Most cases use one
 * eight-question sample whose fields put each question into known priorities. The last tests show
 * that counting and selecting define HARD and DUE differently.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "domain/training/question_priorities.h"
#include "domain/training/question_selection.h"
#include "tests/support/log_capture.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using P = QuestionPriority;
using S = QuestionAnswerStatus;
using testing::statistic;

// Current time for every call. The sample's times lie around it: an hour and two days before,
// tonight at 23:00 later the same day, and tomorrow past the day's end.
const LocalDateTime kNow = makeLocalDateTime(2025, 3, 14, 12, 0);

// Overrides the fields the priorities read besides status and history: learned difficulty,
// favourite mark, content difficulty and next training time.
QuestionStatistic with(QuestionStatistic s, double userDifficulty, bool favorite,
                       QuestionDifficulty content, LocalDateTime nextTraining) {
    s.userDifficulty = userDifficulty;
    s.isFavorite = favorite;
    s.difficulty = content;
    s.nextTraining = nextTraining;
    return s;
}

// Eight questions in two categories, each belonging to a few priorities.
StatisticMap sample() {
    const LocalDateTime tomorrow = addCalendarDays(kNow, 1);
    const LocalDateTime hourAgo = kNow - std::chrono::hours(1);
    const LocalDateTime tonight = makeLocalDateTime(2025, 3, 14, 23, 0);
    const auto E = QuestionDifficulty::EASY;
    // Membership the cases rely on: NEW 1, 2; WRONG 3, 7; CORRECT 4, 5, 8; FORGOTTEN 6; favourites
    // 6, 8; learned difficulty above 1.5 on 5 and 7, exactly 1.5 on 6; hard content on 4 and 8;
    // next training before now on 4 and 7.
    return testing::mapOf({
        with(statistic(1, 1, S::NEW, "", kNow), 1.2, false, E, tomorrow),
        with(statistic(2, 1, S::NEW, "", kNow), 0.8, false, E, tomorrow),
        with(statistic(3, 1, S::WRONG, "W", kNow), 1.0, false, E, tomorrow),
        with(statistic(4, 1, S::CORRECT, "CC", kNow), 1.0, false, QuestionDifficulty::VERY_HARD,
             hourAgo),
        with(statistic(5, 1, S::CORRECT, "WC", kNow), 1.6, false, E, tomorrow),
        with(statistic(6, 2, S::FORGOTTEN, "CW", kNow), 1.5, true, E, tonight),
        with(statistic(7, 2, S::WRONG, "CWW", kNow), 1.9, false, E, addCalendarDays(kNow, -2)),
        with(statistic(8, 2, S::CORRECT, "C", kNow), 1.0, true, QuestionDifficulty::HARD, tomorrow),
    });
}

// Gives an order-free comparison. Callers check the size separately, because a set would hide an
// id chosen twice.
std::set<int> asSet(const std::vector<int>& ids) {
    return {ids.begin(), ids.end()};
}

TEST(QuestionSelection, EachPriorityOrderChoosesItsQuestionsThenTheFirstOthers) {
    struct Case {
        std::string name;
        std::vector<int> categories;
        int maxQuestions;
        std::optional<std::vector<P>> order;
        std::set<int> expected;
    };
    // When the priorities give fewer than maxQuestions, the rest come from the other eligible
    // questions in statistics order. NEW with 5 takes 1 and 2, then 3, 4 and 5; FORGOTTEN then
    // CORRECT with 3 takes 6, then 4 and 5. Selection's HARD means wrong or learned difficulty
    // above 1.5, so 4 and 8 (hard only by content) and 6 (at exactly 1.5) stay out.
    const std::vector<Case> cases = {
        {"new first, then the first others", {1, 2}, 5, std::vector{P::NEW}, {1, 2, 3, 4, 5}},
        {"hard: learned above 1.5 or wrong, never by content",
         {1, 2},
         3,
         std::vector{P::HARD},
         {3, 5, 7}},
        {"due: before now", {1, 2}, 2, std::vector{P::DUE}, {4, 7}},
        {"weakest: two wrong answers last", {1, 2}, 1, std::vector{P::WEAKEST}, {7}},
        {"favourites", {1, 2}, 2, std::vector{P::FAVORITES}, {6, 8}},
        {"forgotten, then the first correct ones",
         {1, 2},
         3,
         std::vector{P::FORGOTTEN, P::CORRECT},
         {6, 4, 5}},
        {"a priority twice adds nothing more",
         {1, 2},
         3,
         std::vector{P::WRONG, P::WRONG},
         {3, 7, 1}},
        {"correct within one category, filled from it", {2}, 2, std::vector{P::CORRECT}, {8, 6}},
        {"more wanted than eligible gives all",
         {1, 2},
         20,
         std::vector{P::NEW},
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"no order and 0: all eligible", {2}, 0, std::nullopt, {6, 7, 8}},
        {"empty order counts as none", {2}, 0, std::vector<P>{}, {6, 7, 8}},
        {"a negative count reads as 0", {1}, -4, std::vector{P::NEW}, {1, 2, 3, 4, 5}},
        {"no category chosen: nothing", {}, 10, std::vector{P::NEW}, {}},
    };
    testing::LogCapture quiet;
    const StatisticMap statistics = sample();
    for (const Case& c : cases) {
        // A fresh source for each case, so no case's draws depend on the cases before it.
        SeededRandomSource random(7);
        const SelectionRequest request{.categoryIds = c.categories,
                                       .maxQuestions = c.maxQuestions,
                                       .questionPriorityOrder = c.order};
        const std::vector<int> chosen = selectQuestions(statistics, request, kNow, random);
        EXPECT_EQ(chosen.size(), c.expected.size()) << c.name;
        EXPECT_EQ(asSet(chosen), c.expected) << c.name;
    }
}

TEST(QuestionSelection, NewThenWrongWithTwentyOthersFillsInStatisticsOrder) {
    std::vector<QuestionStatistic> list;
    for (int id = 1; id <= 27; ++id) {
        // Ids 1–20 are CORRECT, 21–24 NEW and 25–27 WRONG. NEW and WRONG give seven, and the other
        // three of the ten are the first in statistics order: 1, 2 and 3.
        const S status = id <= 20 ? S::CORRECT : id <= 24 ? S::NEW : S::WRONG;
        list.push_back(statistic(id, 1, status, status == S::NEW ? "" : "C", kNow));
    }
    testing::LogCapture quiet;
    SeededRandomSource random(1);
    const SelectionRequest request{.categoryIds = {1},
                                   .maxQuestions = 10,
                                   .questionPriorityOrder = std::vector{P::NEW, P::WRONG}};

    const std::vector<int> chosen = selectQuestions(testing::mapOf(list), request, kNow, random);

    EXPECT_EQ(asSet(chosen), (std::set<int>{21, 22, 23, 24, 25, 26, 27, 1, 2, 3}));
    EXPECT_EQ(chosen.size(), 10u);
}

TEST(QuestionSelection, RunOrderIsARandomPermutationFixedByTheSource) {
    std::vector<QuestionStatistic> list;
    for (int id = 1; id <= 30; ++id) {
        list.push_back(statistic(id, 1, S::NEW, "", kNow));
    }
    const StatisticMap statistics = testing::mapOf(list);
    const SelectionRequest request{.categoryIds = {1}, .maxQuestions = 10};
    testing::LogCapture quiet;
    const auto draw = [&](std::uint64_t seed) {
        SeededRandomSource random(seed);
        return selectQuestions(statistics, request, kNow, random);
    };

    const std::vector<int> first = draw(42);
    EXPECT_EQ(first, draw(42));
    EXPECT_NE(first, draw(43));
    EXPECT_EQ(asSet(first).size(), 10u);
    SeededRandomSource random(5);
    // Asking for 0 returns all 30. That they come back unsorted shows the order is shuffled, not
    // kept from the statistics.
    const std::vector<int> everything =
        selectQuestions(statistics, {.categoryIds = {1}, .maxQuestions = 0}, kNow, random);
    EXPECT_EQ(everything.size(), 30u);
    EXPECT_FALSE(std::is_sorted(everything.begin(), everything.end()));
}

TEST(QuestionSelection, QuestionBankLimitsThePoolAndQuestionsWithoutStatisticAreNeverChosen) {
    const std::vector<Question> bank = {testing::makeQuestion(2, 1, 3, {1}),
                                        testing::makeQuestion(7, 2, 3, {1}),
                                        testing::makeQuestion(99, 1, 3, {1})};
    testing::LogCapture quiet;
    SeededRandomSource random(3);
    // Of the bank, 2 and 7 have statistics and 99 has none, so only 2 and 7 come back. The logged
    // count of 3 still includes 99.
    const SelectionRequest request{.categoryIds = {1, 2}, .maxQuestions = 0, .questionBank = bank};

    EXPECT_EQ(asSet(selectQuestions(sample(), request, kNow, random)), (std::set<int>{2, 7}));
    EXPECT_TRUE(quiet.contains("Using questionbank filter, validIds count: 3"));
    EXPECT_TRUE(selectQuestions(StatisticMap{}, request, kNow, random).empty());
}

TEST(PriorityCounts, CountingDefinesHardByContentAndDueByTheEndOfToday) {
    // Counting's HARD goes by content, giving 4 and 8. Its DUE reaches to the end of today, so 6
    // at 23:00 joins 4 and 7 for a count of 3.
    const PriorityCounts counts = countAllPriorities(sample(), kNow);

    const PriorityCounts expected = {{P::NEW, 2}, {P::WRONG, 2},   {P::FAVORITES, 2}, {P::HARD, 2},
                                     {P::DUE, 3}, {P::CORRECT, 3}, {P::FORGOTTEN, 1}};
    EXPECT_EQ(counts, expected);
    std::vector<P> keys;
    for (const auto& [priority, count] : counts) {
        keys.push_back(priority);
    }
    EXPECT_EQ(keys, (std::vector{P::NEW, P::WRONG, P::FAVORITES, P::HARD, P::DUE, P::CORRECT,
                                 P::FORGOTTEN}));
}

TEST(PriorityCounts, AnsweredYesterdayAtTenIsDueForSelectionFromTenAndCountedAllDay) {
    const QuestionStatistic s =
        statistic(1, 1, S::CORRECT, "C", makeLocalDateTime(2025, 3, 13, 10, 0));

    // The due moment is 10:00 on the 14th. Selection needs the time to be past it, checked a
    // minute before and a second after. Counting takes the whole of that day from 00:30, but not
    // the day before.
    EXPECT_FALSE(belongsForSelection(P::DUE, s, makeLocalDateTime(2025, 3, 14, 9, 59)));
    EXPECT_TRUE(belongsForSelection(P::DUE, s, makeLocalDateTime(2025, 3, 14, 10, 0, 1)));
    EXPECT_TRUE(countsForPriority(P::DUE, s, makeLocalDateTime(2025, 3, 14, 0, 30)));
    EXPECT_FALSE(countsForPriority(P::DUE, s, makeLocalDateTime(2025, 3, 13, 23, 59)));
}

}  // namespace
}  // namespace trainer
