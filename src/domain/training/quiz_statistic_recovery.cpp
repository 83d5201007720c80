// QuizStatisticManager: rebuilding the statistics by replaying the sessions file.

#include <algorithm>
#include <exception>

#include "domain/support/file_error.h"
#include "domain/support/iso_time.h"
#include "domain/support/json_file.h"
#include "domain/support/log.h"
#include "domain/support/paths.h"
#include "domain/training/quiz_statistic_manager.h"

namespace trainer {
namespace {

void logLine(const std::string& message, const std::string& error = {}) {
    log::debug("QuizStatisticManager", message, error);
}

}  // namespace

// Clears everything first, so only questions in the current list come back, each from its initial
// statistic. Sessions are applied in the order given, and answers to unknown questions are logged
// and skipped.
void QuizStatisticManager::replaySessions(const std::vector<QuizResult>& sessions) {
    m_statistics.clear();
    addMissingStatistics(false);
    for (const QuizResult& session : sessions) {
        applyQuizResultToStats(session);
        logLine("Applied results from session dated: " + toIsoString(session.date));
    }
}

bool QuizStatisticManager::recoverStatisticsFromSessions() {
    const std::string id = std::to_string(m_quizId);
    logLine("Starting statistics recovery for quiz " + id + " from session file.");
    // Only logs a warning; recovery goes on even when the manager is not initialised.
    ensureInitialized();
    const std::filesystem::path file = m_files.sessionsFile();
    try {
        const std::optional<Json> history = readJsonFile(file);
        if (!history) {
            logLine("Session history file not found: " + pathToUtf8(file) +
                    ". Cannot recover statistics from sessions.");
            return false;
        }
        if (!history->is_array()) {
            logLine("Invalid session history file format (expected JSON list): " +
                    pathToUtf8(file));
            return false;
        }
        std::vector<QuizResult> sessions = sessionsFromJson(*history);
        if (sessions.empty()) {
            logLine("Session history file for quiz " + id +
                    " contains no sessions. No recovery needed.");
            return false;
        }
        // Replays in date order. Sessions with equal dates keep their order in the file.
        std::stable_sort(sessions.begin(), sessions.end(),
                         [](const QuizResult& a, const QuizResult& b) { return a.date < b.date; });
        logLine("Found " + std::to_string(sessions.size()) + " sessions in history file for quiz " +
                id + ". Reprocessing...");
        // A copy, since replaySessions clears the map; saveOrUndo puts it back when the file was
        // not replaced.
        StatisticMap before = m_statistics;
        replaySessions(sessions);
        // The recalculation runs only after the file was replaced, durable or not.
        saveOrUndo([&] { m_statistics = std::move(before); }, [this] { calculateQuizStatistic(); });
        logLine("Successfully recovered and saved statistics for quiz " + id + " from " +
                std::to_string(sessions.size()) + " sessions.");
        return true;
    } catch (const NotDurableError& error) {
        logLine("The recovered statistics of quiz " + id + " may not be stored durably",
                error.what());
        throw;
    } catch (const std::exception& error) {
        logLine("Error during statistics recovery for quiz " + id, error.what());
        return false;
    }
}

}  // namespace trainer
