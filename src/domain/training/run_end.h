#pragma once

// The end of a run as the quiz screen completes it: the session is stored, entered into the four
// leaderboards and applied to the statistics, each part tried on its own; and the parts that the
// run's end names to the learner, as a fresh start reads them.

#include <array>
#include <string_view>
#include <vector>

#include "domain/support/save_outcome.h"
#include "domain/training/leaderboard.h"

namespace trainer {

class AchievementAnnouncer;
class QuizStatisticManager;
class SessionManager;

// What the end of a run stored of each part.
struct StoredRunParts {
    SaveOutcome history = SaveOutcome::stored;  // the session itself: stored or not durable
    std::array<SaveOutcome, kLeaderboardPeriods.size()> boards{};
    SaveOutcome statistics = SaveOutcome::stored;  // not stored: they wait in memory
    SaveOutcome achievements = SaveOutcome::stored;
};

// Completes the session (SessionManager::completeSession) and applies it to the statistics.
// Throws what the completion throws when the session itself cannot be stored; every other part
// that fails is logged and told in the result.
StoredRunParts completeRun(SessionManager& session, QuizStatisticManager& statistics,
                           AchievementAnnouncer* announcer, int timeInMin, double percentageToPass);

// A part of the run as the run's end names it.
struct RunPart {
    enum class Kind { history, statistics, achievements, leaderboards, board };
    Kind kind;
    std::string_view period{};  // the board's, one of kLeaderboardPeriods

    bool operator==(const RunPart&) const = default;
};

// The parts that the run's end names: those a fresh start lacks, and those it reads that may not
// survive a power loss. The four boards are named as the leaderboards when all four ended alike,
// else each board on its own.
struct RunEndNotice {
    std::vector<RunPart> notSaved;
    std::vector<RunPart> notDurable;
};

RunEndNotice runEndNotice(const StoredRunParts& stored);

}  // namespace trainer
