#pragma once

// The unlocked long-term achievements of one quiz, kept in the quiz's achievements file, with the
// threshold checks that the statistics and the user's questions call. Every call reads the file
// anew; nothing is kept in memory.

#include <filesystem>
#include <vector>

#include "domain/achievements/achievement_type.h"
#include "domain/support/save_outcome.h"

namespace trainer {

class AchievementAnnouncer;
class WallClock;

class AchievementManager {
public:
    // resultsFolder: AppConfig::resultsPath(). The clock stamps an unreadable file moved aside.
    AchievementManager(int quizId, std::filesystem::path resultsFolder, const WallClock& clock);

    int quizId() const { return m_quizId; }
    // <results>/achievements/quiz_<id>_achievements.json
    static std::filesystem::path achievementsFile(const std::filesystem::path& resultsFolder,
                                                  int quizId);

    // Stores the achievement when it is not yet unlocked and then announces it, when an announcer
    // is given. A file that does not parse is moved aside first. Throws FileError when the file
    // cannot be read, moved aside or written; NotDurableError, once the unlock is announced, when
    // the file holds it but its folder could not be synced.
    void unlockAchievement(AchievementType achievement, AchievementAnnouncer* announcer = nullptr);

    // In the order of unlocking, without duplicates. Never fails: a missing or unparsable file
    // counts as nothing unlocked; a name that is no achievement is skipped.
    std::vector<AchievementType> getUnlockedAchievements() const;
    // The points of the unlocked achievements that have a row in achievementsList.
    int getTotalPoints() const;

    // Each unlocks, without an announcement, every threshold reached (>=), lowest first, each
    // whatever became of the others, and says how the least stored of those unlocks ended.
    SaveResult checkProgress(double coverage);    // progress25 .. progress100 at 0.25 .. 1.0
    SaveResult checkMastery(double masteryRate);  // mastery25 .. mastery75, everythingCorrect at 1
    SaveResult checkUserQuestionAchievements(int count);  // at 1, 25, 50 and 100 own questions

    // Deletes the quiz's achievements file; the folder stays. Throws FileError, NotDurableError
    // when the file is gone but its folder could not be synced.
    void resetAchievements();

private:
    std::filesystem::path file() const;

    int m_quizId;
    std::filesystem::path m_resultsFolder;
    const WallClock& m_clock;
};

}  // namespace trainer
