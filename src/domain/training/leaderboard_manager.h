#pragma once

// The four period score tables of one quiz on disk: every scored run enters all four, each keeps
// the 10 best runs per player name, sorted by total score.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "domain/support/save_outcome.h"
#include "domain/training/leaderboard.h"

namespace trainer {

class AchievementAnnouncer;
class WallClock;
struct QuizResult;

// What entering a run into the boards stored: each board, in the order of kLeaderboardPeriods, and
// the highScoreBeat that the run unlocked (stored when it unlocked none).
using BoardResults = std::array<SaveResult, kLeaderboardPeriods.size()>;

struct EnteredRun {
    BoardResults boards{};
    SaveResult highScore{};
};

class LeaderboardManager {
public:
    // The name of every entry this system writes.
    static constexpr std::string_view kPlayerName = "Player 1";
    static constexpr std::size_t kBestRunsPerPlayer = 10;

    // resultsFolder: AppConfig::resultsPath(). The clock stamps an unreadable file moved aside.
    LeaderboardManager(int quizId, std::filesystem::path resultsFolder, const WallClock& clock);

    // <results>/leaderboards/quiz_<id>_<period>.json; throws std::invalid_argument for a period
    // that is not one of kLeaderboardPeriods, so no other text reaches a file name.
    static std::filesystem::path leaderboardFile(const std::filesystem::path& resultsFolder,
                                                 int quizId, std::string_view period);

    // The stored table, or an empty one of the period when its file is missing. Throws FileError
    // or UnparsableFile when the file cannot be read or parsed.
    Leaderboard getLeaderboard(std::string_view period) const;

    // Enters a run whose total score is not 0 into the four tables, and unlocks highScoreBeat
    // (announced through the announcer) when it beats the best all-time total. A table file that
    // does not parse is moved aside and started afresh. Each table and the achievement is tried
    // on its own, whatever became of the others; the result says what each stored.
    EnteredRun updateLeaderboard(const QuizResult& run, AchievementAnnouncer* announcer);

    // Deletes the four table files; the folder stays. Each table is tried on its own, whatever
    // became of the others; the result says, in the order of kLeaderboardPeriods, which are gone
    // (stored), gone though their folder could not be synced (notDurable), or stay (notStored).
    BoardResults clearLeaderboard() const;

private:
    Leaderboard loadForUpdate(std::string_view period) const;
    void unlockIfRecord(const LeaderboardEntry& entry, AchievementAnnouncer* announcer) const;
    void enter(const LeaderboardEntry& entry, std::string_view period) const;

    int m_quizId;
    std::filesystem::path m_resultsFolder;
    const WallClock& m_clock;
};

}  // namespace trainer
