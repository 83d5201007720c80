/*
 * Keeps a quiz's four period leaderboards as JSON files under resultsFolder/leaderboards and adds
 * each scored run to them. updateLeaderboard turns the run's score into one entry. It first
 * compares that entry with the stored all-time top to unlock the high-score achievement, then
 * enters it into each table in kLeaderboardPeriods order. The record check must come before the
 * all-time table is rewritten, or the new entry would be compared with itself. Each step goes
 * through trySave, and its outcome is returned per table.
 */
#include "domain/training/leaderboard_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "domain/achievements/achievement_manager.h"
#include "domain/support/clock.h"
#include "domain/support/file_error.h"
#include "domain/support/json_file.h"
#include "domain/training/quiz_result.h"
#include "domain/training/score_calculator.h"

namespace trainer {
namespace {

constexpr const char* kLogSource = "LeaderboardManager";

// Highest total first; entries with equal totals keep their order.
void sortByTotal(std::vector<LeaderboardEntry>& entries) {
    // ranges::greater on totalScore gives descending order. Because stable_sort keeps ties in
    // place, an entry already stored stays ahead of a newer one with the same total.
    std::ranges::stable_sort(entries, std::ranges::greater{}, &LeaderboardEntry::totalScore);
}

LeaderboardEntry entryOf(const QuizResult& run, int quizId, const QuizScore& score) {
    return {
        .userName = std::string(LeaderboardManager::kPlayerName),
        .quizId = quizId,
        .totalScore = score.total(),
        .baseScore = score.baseScore,
        .streakBonus = score.streakBonus,
        .timeBonus = score.timeBonus,
        .difficultyBonus = score.difficultyBonus,
        .gamesPlayed = 1,
        .highestStreak = longestCorrectStreak(run.questionsInSession),
        .achievements = score.achievements,
        .lastPlayed = run.date,
    };
}

}  // namespace

LeaderboardManager::LeaderboardManager(int quizId, std::filesystem::path resultsFolder,
                                       const WallClock& clock)
    : m_quizId(quizId), m_resultsFolder(std::move(resultsFolder)), m_clock(clock) {}

// Rejects any period outside the four known names before building a path. For example, quiz 7 and
// "allTime" give resultsFolder/leaderboards/quiz_7_allTime.json.
std::filesystem::path LeaderboardManager::leaderboardFile(
    const std::filesystem::path& resultsFolder, int quizId, std::string_view period) {
    if (std::ranges::find(kLeaderboardPeriods, period) == kLeaderboardPeriods.end()) {
        throw std::invalid_argument("Unknown leaderboard period \"" + std::string(period) + "\"");
    }
    return resultsFolder / "leaderboards" /
           ("quiz_" + std::to_string(quizId) + "_" + std::string(period) + ".json");
}

Leaderboard LeaderboardManager::getLeaderboard(std::string_view period) const {
    const auto stored =
        readJsonFileAs(leaderboardFile(m_resultsFolder, m_quizId, period), Leaderboard::fromJson);
    // When no stored board comes back, the result is an empty board for this quiz and period.
    return stored ? *stored : Leaderboard{m_quizId, {}, std::string(period)};
}

Leaderboard LeaderboardManager::loadForUpdate(std::string_view period) const {
    // An empty value starts from an empty table, so the first scored run creates the file.
    return readStoredJsonFile(leaderboardFile(m_resultsFolder, m_quizId, period),
                              Leaderboard::fromJson, {m_clock, kLogSource})
        .value.value_or(Leaderboard{m_quizId, {}, std::string(period)});
}

EnteredRun LeaderboardManager::updateLeaderboard(const QuizResult& run,
                                                 AchievementAnnouncer* announcer) {
    EnteredRun entered;
    const QuizScore score = run.quizScore.value_or(QuizScore{});
    // A run without a score, or with a total of 0, enters no table and leaves every result in
    // entered at its default.
    if (score.total() == 0) {
        return entered;
    }
    const LeaderboardEntry entry = entryOf(run, m_quizId, score);
    // Every scored run goes into all four tables: one that fails stops none of the others.
    entered.highScore = trySave([&] { unlockIfRecord(entry, announcer); });
    for (std::size_t board = 0; board < kLeaderboardPeriods.size(); ++board) {
        entered.boards[board] = trySave([&] { enter(entry, kLeaderboardPeriods[board]); });
    }
    return entered;
}

void LeaderboardManager::unlockIfRecord(const LeaderboardEntry& entry,
                                        AchievementAnnouncer* announcer) const {
    const Leaderboard allTime = loadForUpdate("allTime");
    // An empty all-time board unlocks nothing, so the first scored run never beats a record; an
    // equal total does not count either.
    if (!allTime.entries.empty() && entry.totalScore > allTime.entries.front().totalScore) {
        AchievementManager(m_quizId, m_resultsFolder, m_clock)
            .unlockAchievement(AchievementType::highScoreBeat, announcer);
    }
}

void LeaderboardManager::enter(const LeaderboardEntry& entry, std::string_view period) const {
    Leaderboard table = loadForUpdate(period);
    // The other players' entries keep their stored order; this player's best runs follow.
    std::vector<LeaderboardEntry> others;
    std::vector<LeaderboardEntry> player;
    for (LeaderboardEntry& stored : table.entries) {
        (stored.userName == entry.userName ? player : others).push_back(std::move(stored));
    }
    player.push_back(entry);
    sortByTotal(player);
    // Keeps only this player's kBestRunsPerPlayer highest totals. A new run below all of the kept
    // ones is dropped, yet the file is still rewritten.
    if (player.size() > kBestRunsPerPlayer) {
        player.resize(kBestRunsPerPlayer);
    }
    others.insert(others.end(), player.begin(), player.end());
    // The final sort merges all players into one total order, which is the stored highest-first
    // order that the dashboard preview reads.
    sortByTotal(others);
    const Leaderboard updated{m_quizId, std::move(others), std::string(period)};
    writeJsonFile(leaderboardFile(m_resultsFolder, m_quizId, period), updated.toJson());
}

BoardResults LeaderboardManager::clearLeaderboard() const {
    BoardResults removed;
    for (std::size_t board = 0; board < kLeaderboardPeriods.size(); ++board) {
        // Each file's removal runs in its own trySave, so one failure does not stop the others and
        // each outcome is reported separately.
        removed[board] = trySave([&] {
            removeFileIfPresent(
                leaderboardFile(m_resultsFolder, m_quizId, kLeaderboardPeriods[board]));
        });
    }
    return removed;
}

}  // namespace trainer
