/*
 * Ends a run: the session completes first, then the statistics apply the session's result, and the
 * outcome of each part is collected in StoredRunParts. runEndNotice turns those outcomes into the
 * lists of parts that were not saved or not durable.
 */
#include "domain/training/run_end.h"

#include <algorithm>

#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/session_manager.h"

namespace trainer {
namespace {

// A stored outcome adds nothing to the notice.
void name(RunEndNotice& notice, SaveOutcome outcome, RunPart part) {
    if (outcome == SaveOutcome::notStored) {
        notice.notSaved.push_back(part);
    } else if (outcome == SaveOutcome::notDurable) {
        notice.notDurable.push_back(part);
    }
}

}  // namespace

StoredRunParts completeRun(SessionManager& session, QuizStatisticManager& statistics,
                           AchievementAnnouncer* announcer, int timeInMin,
                           double percentageToPass) {
    const CompletedSession completed =
        session.completeSession(announcer, timeInMin, percentageToPass);
    const AppliedRun applied = statistics.processQuizResults(session.currentSession());
    StoredRunParts stored{
        .history = completed.session,
        .statistics = applied.statistics,
        .achievements = std::max(applied.achievements, completed.boards.highScore.outcome)};
    // Copies each board's outcome into stored.boards by position, which must have room for every
    // board.
    std::ranges::transform(completed.boards.boards, stored.boards.begin(), &SaveResult::outcome);
    return stored;
}

RunEndNotice runEndNotice(const StoredRunParts& stored) {
    using enum RunPart::Kind;
    RunEndNotice notice;
    name(notice, stored.history, {history});
    name(notice, stored.statistics, {statistics});
    name(notice, stored.achievements, {achievements});
    // When all boards share one outcome, they are named together once. Otherwise each board is
    // named with its period: outcomes of stored, notStored, stored name only the second period.
    if (std::ranges::adjacent_find(stored.boards, std::ranges::not_equal_to{}) ==
        stored.boards.end()) {
        name(notice, stored.boards.front(), {leaderboards});
    } else {
        for (std::size_t board = 0; board < stored.boards.size(); ++board) {
            name(notice, stored.boards[board], {RunPart::Kind::board, kLeaderboardPeriods[board]});
        }
    }
    return notice;
}

}  // namespace trainer
