/*
 * Keeps a quiz's unlocked achievements as a JSON array of stored names, in one file per quiz under
 * the results folder. Each unlock reads the file, appends the new type and writes the whole list
 * back. It is then announced when an announcer is given and the table has a row. The check methods
 * turn a measured value into an unlock for each threshold it reaches. getUnlockedAchievements, and
 * so getTotalPoints, turn any exception thrown while reading into an empty list.
 */
#include "domain/achievements/achievement_manager.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "domain/achievements/achievement_announcer.h"
#include "domain/achievements/achievement_data.h"
#include "domain/support/clock.h"
#include "domain/support/json_file.h"
#include "domain/support/log.h"
#include "domain/support/standing_steps.h"

namespace trainer {
namespace {

constexpr const char* kLogSource = "AchievementManager";

using Unlocked = std::vector<AchievementType>;

// The stored names as achievements; unknown names are skipped so the others stay unlocked.
Unlocked unlockedFromJson(const Json& json) {
    requireArray(json, "achievements");
    Unlocked unlocked;
    for (const Json& element : json) {
        const std::string name = readText(element, "achievement name");
        const auto achievement = enumFromStoredName<AchievementType>(name);
        if (!achievement) {
            log::debug(kLogSource, "Skipping unknown achievement name \"" + name + "\"");
        } else if (std::ranges::find(unlocked, *achievement) == unlocked.end()) {
            unlocked.push_back(*achievement);
        }
    }
    return unlocked;
}

struct Threshold {
    double from;
    AchievementType achievement;
};

// Unlocks, one after the other and without an announcement, each achievement whose threshold the
// value reaches, each whatever became of the ones before. NaN reaches none.
SaveResult unlockReached(AchievementManager& manager, double value,
                         std::initializer_list<Threshold> thresholds) {
    SaveResult unlocked;
    for (const Threshold& threshold : thresholds) {
        // Coverage 0.6 reaches 0.25 and 0.5, so progress25 and progress50 are unlocked and the
        // others are not; ones already unlocked return early in unlockAchievement.
        if (value >= threshold.from) {
            unlocked =
                lessStored(std::move(unlocked),
                           trySave([&] { manager.unlockAchievement(threshold.achievement); }));
        }
    }
    return unlocked;
}

Json unlockedToJson(const Unlocked& unlocked) {
    Json names = Json::array();
    for (const AchievementType achievement : unlocked) {
        names.push_back(std::string(storedName(achievement)));
    }
    return names;
}

}  // namespace

AchievementManager::AchievementManager(int quizId, std::filesystem::path resultsFolder,
                                       const WallClock& clock)
    : m_quizId(quizId), m_resultsFolder(std::move(resultsFolder)), m_clock(clock) {}

std::filesystem::path AchievementManager::achievementsFile(
    const std::filesystem::path& resultsFolder, int quizId) {
    // Quiz 7 gives resultsFolder/achievements/quiz_7_achievements.json.
    return resultsFolder / "achievements" /
           ("quiz_" + std::to_string(quizId) + "_achievements.json");
}

std::filesystem::path AchievementManager::file() const {
    return achievementsFile(m_resultsFolder, m_quizId);
}

void AchievementManager::unlockAchievement(AchievementType achievement,
                                           AchievementAnnouncer* announcer) {
    // When the read yields no value, the list starts empty.
    Unlocked unlocked = readStoredJsonFile(file(), unlockedFromJson, {m_clock, kLogSource})
                            .value.value_or(Unlocked{});
    // Already unlocked: nothing is written and nothing is announced, so an achievement is
    // announced only once while its file stands.
    if (std::ranges::find(unlocked, achievement) != unlocked.end()) {
        return;
    }
    unlocked.push_back(achievement);
    // A file that stands unsynced holds the unlock as a fresh start reads it: it is announced.
    StandingSteps written;
    // The whole list is written back, not only the new name.
    written.run([&] { writeJsonFile(file(), unlockedToJson(unlocked)); });
    const AchievementData* row = findAchievementData(achievement);
    // Without an announcer, as in the check methods, or without a table row, the unlock is stored
    // with no message.
    if (announcer && row) {
        announcer->announceUnlock(*row);
    }
    written.finish();
}

std::vector<AchievementType> AchievementManager::getUnlockedAchievements() const {
    try {
        return readJsonFileAs(file(), unlockedFromJson).value_or(Unlocked{});
    } catch (const std::exception&) {
        return {};
    }
}

int AchievementManager::getTotalPoints() const {
    const Unlocked unlocked = getUnlockedAchievements();
    int total = 0;
    // Walks the table, not the stored list, so each type counts once and an unlocked type without
    // a row adds nothing: firstQuizStarted and firstQuizCompleted give 5 + 20 = 25.
    for (const AchievementData& row : achievementsList) {
        if (std::ranges::find(unlocked, row.type) != unlocked.end()) {
            total += row.points;
        }
    }
    return total;
}

SaveResult AchievementManager::checkProgress(double coverage) {
    using enum AchievementType;
    return unlockReached(
        *this, coverage,
        {{0.25, progress25}, {0.5, progress50}, {0.75, progress75}, {1.0, progress100}});
}

SaveResult AchievementManager::checkMastery(double masteryRate) {
    using enum AchievementType;
    return unlockReached(
        *this, masteryRate,
        {{0.25, mastery25}, {0.5, mastery50}, {0.75, mastery75}, {1.0, everythingCorrect}});
}

SaveResult AchievementManager::checkUserQuestionAchievements(int count) {
    using enum AchievementType;
    // The count converts to double: 30 questions reach 1 and 25, unlocking firstUserQuestion and
    // twentyFiveUserQuestions.
    return unlockReached(*this, count,
                         {{1, firstUserQuestion},
                          {25, twentyFiveUserQuestions},
                          {50, fiftyUserQuestions},
                          {100, oneHundredUserQuestions}});
}

void AchievementManager::resetAchievements() {
    // Removes only this quiz's file; other quizzes' files in the folder stay.
    removeFileIfPresent(file());
}

}  // namespace trainer
