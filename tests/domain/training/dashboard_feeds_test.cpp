/*
 * Tests the two dashboard feeds that read quiz 8's stored JSON from a temporary results folder.
 * recentSessions reads quiz_8_sessions.json and returns the newest three sessions, newest first.
 * leaderboardPreview reads leaderboards/quiz_8_allTime.json and returns its first three entries in
 * stored order. Each case that yields nothing is checked twice: the result must be empty, and
 * LogCapture must hold the line the feed logs. Both feeds are pointed at the same results()
 * directory that the fixture's writers fill.
 */
#include "domain/training/dashboard_feeds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "domain/support/json_reading.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::ElementsAre;
using testing::LogCapture;
using testing::TemporaryFolder;

// The 8 matches the "quiz_8" in the file names the fixture writes, so asking for any other id,
// such as 9, finds no file.
constexpr int kQuizId = 8;

// Day sets both the date and the score, so session(12) is March 12 at 9 with score 12 and sessions
// can be told apart by either.
QuizResult session(int day) {
    return {.id = kQuizId, .date = makeLocalDateTime(2025, 3, day, 9), .score = day};
}

// Entries differ only in their total, which is copied into baseScore; every entry shares one
// player name and this quiz id.
LeaderboardEntry entryScoring(int total) {
    return {.userName = "Player 1", .quizId = kQuizId, .totalScore = total, .baseScore = total};
}

// The file text is built from each record's own toJson, so the test files hold exactly the form
// the records write.
template <typename Record>
std::string arrayText(const std::vector<Record>& records) {
    Json json = Json::array();
    for (const Record& record : records) {
        json.push_back(record.toJson());
    }
    return json.dump();
}

class DashboardFeedsTest : public ::testing::Test {
protected:
    std::filesystem::path results() const { return m_folder.path() / "results"; }
    void writeSessions(const std::string& text) const {
        m_folder.write("results/quiz_8_sessions.json", text);
    }
    void writeAllTime(const std::string& text) const {
        m_folder.write("results/leaderboards/quiz_8_allTime.json", text);
    }

    TemporaryFolder m_folder;
    LogCapture m_logs;
};

// The file order is 4, 9, 1, 12, 7, so getting 12, 9, 7 shows the feed sorts by date, newest
// first, and then keeps three.
TEST_F(DashboardFeedsTest, RecentSessionsAreTheThreeNewestNewestFirst) {
    writeSessions(
        arrayText(std::vector{session(4), session(9), session(1), session(12), session(7)}));

    const std::vector<QuizResult> recent = recentSessions(results(), kQuizId);

    EXPECT_EQ(recent, (std::vector{session(12), session(9), session(7)}));
}

// An empty array and an empty file each log their own line. Truncated JSON, an object instead of
// an array, and an element missing its other fields all log the same processing error.
TEST_F(DashboardFeedsTest, SessionFilesThatHoldNothingUsableGiveNoSessions) {
    const std::pair<std::string, std::string> cases[] = {
        {"[]", "recentSessionsProvider (quiz 8): Decoded JSON list is empty."},
        {"", "recentSessionsProvider (quiz 8): File is empty."},
        {"[{\"id\": 8,", "recentSessionsProvider (quiz 8): Error processing session file"},
        {"{}", "recentSessionsProvider (quiz 8): Error processing session file"},
        {"[{\"id\": 8}]", "recentSessionsProvider (quiz 8): Error processing session file"},
    };
    for (const auto& [text, line] : cases) {
        writeSessions(text);
        EXPECT_TRUE(recentSessions(results(), kQuizId).empty()) << text;
        EXPECT_TRUE(m_logs.contains(line)) << text;
    }
    // No file was ever written for quiz 9, so this reaches the not-found branch, whose log line
    // names the path it tried.
    EXPECT_TRUE(recentSessions(results(), 9).empty());
    EXPECT_TRUE(m_logs.contains("recentSessionsProvider (quiz 9): File not found at "));
}

// The entries are stored already sorted, so the preview is a plain cut of the first three. It logs
// the raw count of ten before cutting.
TEST_F(DashboardFeedsTest, LeaderboardPreviewIsTheFirstThreeStoredEntries) {
    std::vector<LeaderboardEntry> entries;
    // The loop gives ten entries, totalling 100, 90, … down to 10.
    for (int total = 100; total > 0; total -= 10) {
        entries.push_back(entryScoring(total));
    }
    // The array is wrapped in an object carrying quizId and period beside entries, the shape of
    // the allTime file.
    writeAllTime(R"({"quizId": 8, "period": "allTime", "entries": )" + arrayText(entries) + "}");

    EXPECT_THAT(leaderboardPreview(results(), kQuizId),
                ElementsAre(entryScoring(100), entryScoring(90), entryScoring(80)));
    EXPECT_TRUE(m_logs.contains(
        "leaderboardPreviewProvider (quiz 8): Extracted entries list. Raw length: 10"));
    EXPECT_TRUE(m_logs.contains("leaderboardPreviewProvider (quiz 8): Taking top 3."));
}

// A missing entries key, a null one and an empty array all count as no entries. A top-level array,
// or an entry holding only a name, fails as a processing error.
TEST_F(DashboardFeedsTest, LeaderboardFilesWithoutUsableEntriesGiveNoPreview) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"quizId": 8})", "Decoded JSON has no 'entries' or is empty."},
        {R"({"quizId": 8, "entries": null})", "Decoded JSON has no 'entries' or is empty."},
        {R"({"quizId": 8, "entries": []})", "Decoded JSON has no 'entries' or is empty."},
        {"", "File is empty."},
        {"[1, 2]", "Error processing leaderboard file"},
        {R"({"entries": [{"userName": "Player 1"}]})", "Error processing leaderboard file"},
    };
    for (const auto& [text, line] : cases) {
        writeAllTime(text);
        EXPECT_TRUE(leaderboardPreview(results(), kQuizId).empty()) << text;
        // Every line is prefixed with the provider name and the quiz id, here 8.
        EXPECT_TRUE(m_logs.contains("leaderboardPreviewProvider (quiz 8): " + line)) << text;
    }
    EXPECT_TRUE(leaderboardPreview(results(), 9).empty());
    EXPECT_TRUE(m_logs.contains("leaderboardPreviewProvider (quiz 9): File not found at "));
}

}  // namespace
}  // namespace trainer
