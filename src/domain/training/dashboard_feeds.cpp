/*
 * Builds the dashboard's two short lists for a quiz by reading stored JSON files directly: the
 * newest sessions and the head of the all-time leaderboard. Both public functions follow the same
 * path. A FeedLog carries the feed name and quiz id, and readFeedFile returns the text or ends the
 * call early. The text is then parsed and decoded, and firstOf cuts the list to
 * kDashboardFeedLength. Any std::exception thrown along the way is caught, logged with its
 * message, and turned into an empty list.
 */
#include "domain/training/dashboard_feeds.h"

#include <algorithm>
#include <optional>

#include "domain/support/file_reader.h"
#include "domain/support/json_reading.h"
#include "domain/support/log.h"
#include "domain/support/paths.h"
#include "domain/support/utf8.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/session_manager.h"

namespace trainer {
namespace {

// Every line starts with the feed's name and the quiz.
class FeedLog {
public:
    // The prefix is built once, so each line only appends its message to it.
    FeedLog(const char* feed, int quizId)
        : m_prefix(std::string(feed) + " (quiz " + std::to_string(quizId) + "): ") {}

    void line(const std::string& message, const std::string& error = {}) const {
        log::write({{}, m_prefix + message, error, 0});
    }

private:
    std::string m_prefix;
};

// Takes the vector by value so callers can move theirs in; a list of kDashboardFeedLength or fewer
// comes back unchanged.
template <typename Record>
std::vector<Record> firstOf(std::vector<Record> records) {
    if (records.size() > kDashboardFeedLength) {
        records.resize(kDashboardFeedLength);
    }
    return records;
}

// The file's text, or none (after its log line) when the file is missing or empty.
std::optional<std::string> readFeedFile(const std::filesystem::path& file, const FeedLog& log) {
    // Checked before reading so a missing file gets its own log line naming the path.
    if (!std::filesystem::exists(file)) {
        log.line("File not found at " + pathToUtf8(file));
        return std::nullopt;
    }
    std::string text = readFileBytes(file);
    if (text.empty()) {
        log.line("File is empty.");
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::vector<QuizResult> recentSessions(const std::filesystem::path& resultsFolder, int quizId) {
    const FeedLog log("recentSessionsProvider", quizId);
    const std::filesystem::path file = SessionManager::sessionsFile(resultsFolder, quizId);
    try {
        const auto text = readFeedFile(file, log);
        if (!text) {
            return {};
        }
        std::vector<QuizResult> sessions = sessionsFromJson(Json::parse(*text));
        if (sessions.empty()) {
            log.line("Decoded JSON list is empty.");
            return {};
        }
        // Comparing date with > puts the newest session first; stable_sort keeps the stored order
        // among sessions with the same date.
        std::stable_sort(sessions.begin(), sessions.end(),
                         [](const QuizResult& a, const QuizResult& b) { return a.date > b.date; });
        return firstOf(std::move(sessions));
    } catch (const std::exception& error) {
        log.line("Error processing session file", error.what());
        return {};
    }
}

std::vector<LeaderboardEntry> leaderboardPreview(const std::filesystem::path& resultsFolder,
                                                 int quizId) {
    const FeedLog log("leaderboardPreviewProvider", quizId);
    try {
        log.line("Reading file directly...");
        const std::filesystem::path file =
            LeaderboardManager::leaderboardFile(resultsFolder, quizId, "allTime");
        const auto text = readFeedFile(file, log);
        if (!text) {
            return {};
        }
        log.line("File read successfully. Content length: " +
                 std::to_string(utf8::utf16Length(*text)));
        const Json json = Json::parse(*text);
        const JsonObjectReader board(json, "Leaderboard");
        const Json* entries = board.optional("entries");
        // An absent "entries" key or an empty array counts as an empty board. A present value that
        // is not an array passes this test and is left to requireArray.
        if (!entries || (entries->is_array() && entries->empty())) {
            log.line("Decoded JSON has no 'entries' or is empty.");
            return {};
        }
        requireArray(*entries, board.describe("entries"));
        log.line("Extracted entries list. Raw length: " + std::to_string(entries->size()));
        std::vector<LeaderboardEntry> mapped;
        for (const Json& element : *entries) {
            // LeaderboardEntry::fromJson throws on a malformed element, so one bad entry discards
            // the whole preview through the catch below.
            mapped.push_back(LeaderboardEntry::fromJson(element));
        }
        log.line("Mapped to LeaderboardEntry objects. Count: " + std::to_string(mapped.size()));
        log.line("Taking top 3.");
        return firstOf(std::move(mapped));
    } catch (const std::exception& error) {
        log.line("Error processing leaderboard file", error.what());
        return {};
    }
}

}  // namespace trainer
