/*
 * Tests SessionManager, which records a run's answers with per-question timing from a monotonic
 * clock and keeps review marks and favourites. On completion it scores the run, appends it to the
 * quiz's sessions file and updates the leaderboards. Each test works in a temporary documents
 * folder. `session` builds an exam run over the given questions and statistics, `history` builds a
 * manager without a run that is used only to load or clear stored sessions, and `answer` starts
 * the question timer, advances the fake monotonic clock and records. The failure tests put
 * folders, corrupt files or injected write and sync errors in the way, then check what the history
 * and boards hold.
 */
#include "domain/training/session_manager.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

#include "domain/support/file_error.h"
#include "domain/training/leaderboard_manager.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_folder_syncs.h"
#include "tests/support/temporary_documents.h"

namespace trainer {
namespace {

using namespace std::chrono_literals;
using testing::LogCapture;
using testing::TemporaryDocuments;

constexpr int kQuizId = 8;
const LocalDateTime kStart = makeLocalDateTime(2025, 3, 14, 9, 5, 7, 250);
// Suffix a file gets when it is moved aside as unreadable; it is built from the kStart stamp,
// which the wall clock still reads when those tests save.
const char* kAsideSuffix = ".unreadable-2025-03-14T09-05-07-250";

// A question with answers 1 to 4, of which those in `correct` are right.
Question question(int id, std::vector<int> correct = {1}, std::string text = {}) {
    // Each question's score equals its id, so the expected run scores are sums of the ids answered
    // correctly.
    Question q{.id = id,
               .difficulty = QuestionDifficulty::MODERATE,
               .text = text.empty() ? "Question " + std::to_string(id) : std::move(text),
               .score = id};
    for (int answer = 1; answer <= 4; ++answer) {
        q.answers.push_back({.id = answer,
                             .isCorrect = std::ranges::find(correct, answer) != correct.end(),
                             .text = "Answer " + std::to_string(answer)});
    }
    return q;
}

std::vector<Question> questions(int count) {
    std::vector<Question> all;
    for (int id = 1; id <= count; ++id) {
        all.push_back(question(id));
    }
    return all;
}

QuestionStatistic statistic(int questionId, bool isFavorite) {
    return {.questionId = questionId,
            .categoryId = 1,
            .isFavorite = isFavorite,
            .lastTrained = kStart,
            .nextTraining = kStart};
}

class SessionManagerTest : public ::testing::Test {
protected:
    // Exam run for quiz kQuizId under the temporary results path; both clocks are members, so
    // tests can move them while the manager runs.
    SessionManager session(std::vector<Question> run,
                           std::vector<QuestionStatistic> statistics = {}) {
        return SessionManager(
            QuizMode::EXAM, kQuizId, documents.resultsPath(), wallClock, monotonicClock,
            {.questions = std::move(run), .questionsStatistics = std::move(statistics)});
    }
    // Training manager with no questions or statistics; a fresh one reads back what earlier
    // managers saved.
    SessionManager history() {
        return SessionManager(QuizMode::TRAINING, kQuizId, documents.resultsPath(), wallClock,
                              monotonicClock);
    }
    // Shows the question, waits, and submits the selection.
    QuestionResult answer(SessionManager& manager, const Question& question,
                          std::vector<int> selected, std::chrono::milliseconds took = 0ms) {
        // recordAnswer throws SessionStateError unless this timer is running, and each recording
        // uses the timer up.
        manager.startQuestionTimer();
        monotonicClock.advance(took);
        return manager.recordAnswer(question, selected);
    }
    std::filesystem::path sessionsFile() const {
        return SessionManager::sessionsFile(documents.resultsPath(), kQuizId);
    }

    TemporaryDocuments documents;
    SettableWallClock wallClock{kStart};
    SettableMonotonicClock monotonicClock;
};

// Expected values traced: score 1 comes from question 1 alone. Time needed is 2 + 3 + 5 s of
// monotonic time, and time available is 2 × 60. The answered count of 3 includes the review-only
// entry, while wasCompleted stays false because question 4 has no entry.
TEST_F(SessionManagerTest, RecordsCorrectWrongAndReviewOnlyAnswersAndCompletesOnce) {
    const std::vector<Question> run = questions(4);
    SessionManager manager = session(run, {statistic(1, true), statistic(2, false)});
    answer(manager, run[0], {1}, 2s);
    answer(manager, run[1], {2}, 3s);
    EXPECT_TRUE(manager.markForReview(3));
    monotonicClock.advance(5s);

    // The second argument counts minutes: 2 becomes the 120 seconds stored as timeAvailable.
    manager.completeSession(nullptr, 2, 25.0);

    const QuizResult expected{
        .id = kQuizId,
        .date = kStart,
        .score = 1,
        .passed = true,  // 1 of 4 questions is 25 %
        .timeNeeded = 10,
        .timeAvailable = 120,
        .wasCompleted = false,
        .totalQuestionsInSession = 4,
        .mode = QuizMode::EXAM,
        .percentageToPass = 25.0,
        .correctCount = 1,
        .answeredCount = 3,
        .questionsInSession = {{1, {1}, 2.0, true, "Question 1", true, false},
                               {2, {2}, 3.0, false, "Question 2", false, false},
                               {3, {}, 0.0, false, "Question 3", false, true}},
        .quizScore = QuizScore{.baseScore = 10,
                               .streakBonus = 0,
                               .timeBonus = 2,
                               .difficultyBonus = 6,
                               .completionBonus = 150},
    };
    EXPECT_EQ(manager.currentSession(), expected);
    // The saved entry must equal the in-memory result field for field.
    EXPECT_EQ(history().loadSessions(), std::vector{expected});
    const Leaderboard allTime =
        LeaderboardManager(kQuizId, documents.resultsPath(), wallClock).getLeaderboard("allTime");
    ASSERT_EQ(allTime.entries.size(), 1u);
    // 10 + 0 + 2 + 6 = 18: the leaderboard total leaves out the 150 completion bonus.
    EXPECT_EQ(allTime.entries[0].totalScore, 18);

    // A second end of the run, and any later recording, changes nothing.
    monotonicClock.advance(30s);
    manager.completeSession(nullptr, 5, 100.0);
    manager.startQuestionTimer();
    EXPECT_THROW(manager.recordAnswer(run[3], {1}), SessionStateError);
    EXPECT_FALSE(manager.markForReview(4));
    EXPECT_TRUE(manager.toggleFavorite(1));
    manager.resetIncorrectAnswers();
    EXPECT_EQ(manager.currentSession(), expected);
    EXPECT_EQ(history().loadSessions(), std::vector{expected});
}

// With no result recorded, completeSession leaves the run open and does not even create the
// results folder.
TEST_F(SessionManagerTest, CompletionWithoutAnyResultWritesNothing) {
    SessionManager manager = session(questions(3));
    manager.completeSession(nullptr, 1, 50.0);
    EXPECT_FALSE(manager.isCompleted());
    EXPECT_FALSE(std::filesystem::exists(documents.resultsPath()));
}

TEST_F(SessionManagerTest, PassDecisionAtTheBoundaryPercentage) {
    struct Case {
        int questions;
        int answered;
        int correct;
        double percentageToPass;
        bool passed;
        bool wasCompleted;
    };
    // Passing needs correct answers over all questions in the run to reach the percentage: 7 of 10
    // meets 70, 5 of 10 misses 50.1, and 29 of 100 must pass at exactly 29. wasCompleted is true
    // only when every question was answered.
    const std::vector<Case> cases{
        {10, 10, 7, 70.0, true, true},        {10, 10, 6, 70.0, false, true},
        {10, 10, 0, 0.0, true, true},         {10, 5, 5, 50.0, true, false},
        {10, 5, 5, 50.1, false, false},       {100, 100, 29, 29.0, true, true},
        {4, 1, 0, std::nan(""), true, false},
    };
    for (const Case& c : cases) {
        const std::vector<Question> run = questions(c.questions);
        SessionManager manager = session(run);
        for (int i = 0; i < c.answered; ++i) {
            // The first `correct` questions get the right answer 1, and the rest get the wrong
            // answer 2.
            answer(manager, run[i], {i < c.correct ? 1 : 2});
        }
        manager.completeSession(nullptr, 0, c.percentageToPass);
        const QuizResult& result = manager.currentSession();
        EXPECT_EQ(result.passed, c.passed)
            << c.correct << " of " << c.questions << " at " << c.percentageToPass;
        EXPECT_EQ(result.wasCompleted, c.wasCompleted) << c.answered << " of " << c.questions;
        EXPECT_EQ(result.correctCount, c.correct);
        EXPECT_EQ(result.answeredCount, c.answered);
        // Deletes the stored sessions so each case saves into an empty history.
        std::filesystem::remove(sessionsFile());
    }
}

TEST_F(SessionManagerTest, RecordingNeedsARunningQuestionTimer) {
    SessionManager manager = session(questions(2));
    try {
        manager.recordAnswer(question(1), {1});
        FAIL() << "recorded without a timer";
    } catch (const SessionStateError& error) {
        EXPECT_STREQ(error.what(), "Question timer not started");
    }
    answer(manager, question(1), {1});
    // The first recording used up the timer, so this one fails without a new startQuestionTimer
    // and adds no entry.
    EXPECT_THROW(manager.recordAnswer(question(2), {1}), SessionStateError);
    EXPECT_EQ(manager.currentSession().questionsInSession.size(), 1u);
}

// 800 ms pass before the timer starts. The response therefore counts only its 1.9 s, cut to 1,
// while the session counts 2.7 s since construction, cut to 2.
TEST_F(SessionManagerTest, ResponseAndSessionTimesAreWholeSecondsCutTowardZero) {
    SessionManager manager = session(questions(1));
    monotonicClock.advance(800ms);
    EXPECT_EQ(answer(manager, question(1), {1}, 1900ms).timeForResponse, 1.0);
    EXPECT_EQ(manager.currentSession().timeNeeded, 2);
}

// Setting the wall clock back an hour changes neither duration, and the run's date stays the wall
// time from when the manager was built.
TEST_F(SessionManagerTest, DurationsComeFromTheMonotonicClockWhateverTheWallClockDoes) {
    SessionManager manager = session(questions(1));
    wallClock.advance(-1h);  // the clocks are put back during the run
    answer(manager, question(1), {1}, 90s);
    manager.completeSession(nullptr, 2, 0.0);
    EXPECT_EQ(manager.currentSession().timeNeeded, 90);
    EXPECT_EQ(manager.currentSession().timeAvailable, 120);
    EXPECT_EQ(manager.currentSession().date, kStart);
}

// The score adds int max twice, the time is 700,000 h × 3600 = 2,520,000,000 s, and the
// availability is int max minutes × 60. All of these exceed int and must come back equal after a
// save and load.
TEST_F(SessionManagerTest, ScoreAndTimesBeyondTheIntegerRangeAreStoredWhole) {
    constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
    Question highest = question(1);
    highest.score = static_cast<int>(kLargest);
    SessionManager manager = session({highest});
    answer(manager, highest, {1});
    answer(manager, highest, {1}, std::chrono::hours(700000));  // 2.52e9 s, about 80 years

    manager.completeSession(nullptr, static_cast<int>(kLargest), 0.0);

    const QuizResult& run = manager.currentSession();
    EXPECT_EQ(run.score, 2 * kLargest);
    EXPECT_EQ(run.timeNeeded, std::int64_t{2'520'000'000});
    EXPECT_EQ(run.timeAvailable, 60 * kLargest);
    EXPECT_EQ(history().loadSessions(), std::vector{run});
}

// The selection is compared as a set, so order and repeats do not matter, and a missing or extra
// id fails. A question with no correct answers is right only for an empty selection, but one with
// no answers at all is never right.
TEST_F(SessionManagerTest, AnswerIsCorrectExactlyWhenTheSelectionIsTheSetOfCorrectAnswers) {
    const Question twoCorrect = question(1, {1, 3});
    const Question noneCorrect = question(2, {});
    Question withoutAnswers = question(3, {});
    withoutAnswers.answers.clear();
    const std::vector<std::tuple<Question, std::vector<int>, bool>> cases{
        {twoCorrect, {1, 3}, true}, {twoCorrect, {3, 1}, true},     {twoCorrect, {3, 1, 3}, true},
        {twoCorrect, {1}, false},   {twoCorrect, {1, 3, 4}, false}, {twoCorrect, {}, false},
        {noneCorrect, {}, true},    {noneCorrect, {1}, false},      {withoutAnswers, {}, false},
    };
    SessionManager manager = session({twoCorrect, noneCorrect, withoutAnswers});
    for (const auto& [asked, selected, correct] : cases) {
        EXPECT_EQ(answer(manager, asked, selected).answeredCorrectly, correct)
            << asked.id << " with " << selected.size() << " selected";
    }
    // Repeated ids are dropped from the stored selection, which keeps the order of first
    // occurrence.
    EXPECT_EQ(answer(manager, twoCorrect, {3, 1, 3}).givenAnswerIds, (std::vector{3, 1}));
}

// Answering question 1 again replaces its entry at index 0 instead of appending, and it clears the
// review mark. The score is question 2's 2 plus 1 for each of the two correct answers to question
// 1.
TEST_F(SessionManagerTest, AnsweringAgainReplacesTheResultInPlaceAndDropsTheReviewMark) {
    const std::vector<Question> run = questions(2);
    SessionManager manager = session(run);
    answer(manager, run[0], {2});
    answer(manager, run[1], {1});
    manager.markForReview(1);
    EXPECT_TRUE(manager.isMarkedForReview(1));

    answer(manager, run[0], {1});
    answer(manager, run[0], {1});  // a correct repeat counts again

    const auto& results = manager.currentSession().questionsInSession;
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].questionId, 1);
    EXPECT_TRUE(results[0].answeredCorrectly);
    EXPECT_FALSE(manager.isMarkedForReview(1));
    EXPECT_EQ(manager.currentSession().score, 2 + 1 + 1);
}

// The preview limit is 50 UTF-16 units, and longer text is cut to 47 units plus "...". 45 letters
// plus a two-unit emoji fill 47 and stay; with 46 letters the emoji would end at unit 48, so it is
// dropped whole.
TEST_F(SessionManagerTest, PreviewCutsLongTextsInUtf16UnitsWithoutSplittingACharacter) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    std::string umlauts;
    for (int i = 0; i < 50; ++i) {
        // A two-byte UTF-8 character that counts as one UTF-16 unit.
        umlauts += "\xC3\xBC";
    }
    const std::vector<std::pair<std::string, std::string>> cases{
        {std::string(50, 'a'), std::string(50, 'a')},
        {std::string(51, 'a'), std::string(47, 'a') + "..."},
        {umlauts, umlauts},  // 50 characters in 100 bytes stay whole
        {std::string(45, 'a') + emoji + "bbbb", std::string(45, 'a') + emoji + "..."},
        {std::string(46, 'a') + emoji + "bbb", std::string(46, 'a') + "..."},
    };
    int id = 0;
    for (const auto& [text, preview] : cases) {
        const Question asked = question(++id, {1}, text);
        SessionManager answered = session({asked});
        EXPECT_EQ(answer(answered, asked, {1}).previewText, preview) << text;
        // Review marking without an answer must build the same preview.
        SessionManager marked = session({asked});
        marked.markForReview(id);
        EXPECT_EQ(marked.currentSession().questionsInSession.at(0).previewText, preview) << text;
    }
}

// toggleFavorite returns the new flag, or false when the question or the manager has no statistic.
// It updates both the statistic and any recorded result, and later results take the flag.
TEST_F(SessionManagerTest, FavouritesToggleTheRunsStatisticsAndResults) {
    SessionManager manager = session(questions(3), {statistic(1, false), statistic(2, true)});
    EXPECT_FALSE(manager.toggleFavorite(3));  // no statistic
    EXPECT_FALSE(manager.isFavorite(3));

    answer(manager, question(1), {1});
    EXPECT_TRUE(manager.toggleFavorite(1));
    EXPECT_TRUE(manager.isFavorite(1));
    EXPECT_TRUE(manager.currentSession().questionsInSession[0].markedFavorite);
    EXPECT_TRUE((*manager.questionsStatistics())[0].isFavorite);

    EXPECT_FALSE(manager.toggleFavorite(2));
    EXPECT_TRUE(manager.toggleFavorite(2));  // twice restores the flag
    EXPECT_TRUE(answer(manager, question(2), {1}).markedFavorite);

    SessionManager withoutStatistics = history();
    EXPECT_FALSE(withoutStatistics.toggleFavorite(1));
    EXPECT_FALSE(withoutStatistics.isFavorite(1));
}

// Marking an answered question twice succeeds and keeps its answers; an id outside the run is
// logged and refused, and no entry is added.
TEST_F(SessionManagerTest, ReviewMarkKeepsAnswersAndIsRefusedForQuestionsOutsideTheRun) {
    SessionManager manager = session(questions(2));
    answer(manager, question(1), {1, 2});
    EXPECT_TRUE(manager.markForReview(1));
    EXPECT_TRUE(manager.markForReview(1));
    EXPECT_EQ(manager.currentSession().questionsInSession[0].givenAnswerIds, (std::vector{1, 2}));
    EXPECT_TRUE(manager.isMarkedForReview(1));
    EXPECT_FALSE(manager.isMarkedForReview(2));

    const LogCapture logs;
    EXPECT_FALSE(manager.markForReview(99));
    EXPECT_TRUE(logs.contains("Error: Could not find question data for ID 99 in markForReview"));
    EXPECT_EQ(manager.currentSession().questionsInSession.size(), 1u);
}

// Wrong answers and review-only entries both count as incorrect, in recorded order. Resetting
// removes them and keeps the correct entries in their order.
TEST_F(SessionManagerTest, ResetKeepsOnlyTheCorrectAnswers) {
    const std::vector<Question> run = questions(4);
    SessionManager manager = session(run);
    answer(manager, run[0], {2});
    answer(manager, run[1], {1});
    manager.markForReview(3);
    answer(manager, run[3], {1});
    std::vector<int> incorrect;
    for (const QuestionResult& result : manager.getIncorrectlyAnsweredQuestions()) {
        incorrect.push_back(result.questionId);
    }
    EXPECT_EQ(incorrect, (std::vector{1, 3}));

    const LogCapture logs;
    manager.resetIncorrectAnswers();
    EXPECT_TRUE(logs.contains("Resetting incorrect answers in current session."));
    ASSERT_EQ(manager.currentSession().questionsInSession.size(), 2u);
    EXPECT_EQ(manager.currentSession().questionsInSession[0].questionId, 2);
    EXPECT_EQ(manager.currentSession().questionsInSession[1].questionId, 4);
}

// Each save appends, so loading returns the oldest run first; clearHistory deletes the file, and a
// second call on a missing file must not fail.
TEST_F(SessionManagerTest, SessionsAppendOldestFirstAndHistoryCanBeCleared) {
    for (int minute = 0; minute < 2; ++minute) {
        wallClock.set(kStart + std::chrono::minutes(minute));
        SessionManager manager = session(questions(1));
        answer(manager, question(1), {1});
        manager.completeSession(nullptr, 0, 0.0);
    }
    const std::vector<QuizResult> stored = history().loadSessions();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].date, kStart);
    EXPECT_EQ(stored[1].date, kStart + 1min);

    history().clearHistory();
    EXPECT_FALSE(std::filesystem::exists(sessionsFile()));
    EXPECT_TRUE(history().loadSessions().empty());
    history().clearHistory();  // nothing left to delete
}

TEST_F(SessionManagerTest, LoadingAnUnreadableFileLogsAndGivesNoSessions) {
    // An empty array is valid and silent. Broken JSON, an object instead of an array, or an entry
    // with missing fields is logged and yields no sessions.
    const std::vector<std::pair<std::string, bool>> cases{
        {"[]", false}, {"[{broken", true}, {R"({"id": 8})", true}, {R"([{"id": 8}])", true}};
    for (const auto& [content, logged] : cases) {
        documents.folder().write(sessionsFile(), content);
        const LogCapture logs;
        EXPECT_TRUE(history().loadSessions().empty()) << content;
        EXPECT_EQ(logs.contains("Error loading/parsing sessions file for quiz 8"), logged)
            << content;
        // Loading never renames or rewrites the file, even when it cannot parse it.
        EXPECT_EQ(documents.folder().read(sessionsFile()), content);  // loading moves nothing
    }
}

// Saving over an unreadable sessions file renames it with the aside suffix, then writes a new file
// that holds only the new run.
TEST_F(SessionManagerTest, CorruptSessionsFileIsMovedAsideAndKept) {
    documents.folder().write(sessionsFile(), "[{broken");
    SessionManager manager = session(questions(1));
    answer(manager, question(1), {1});
    const LogCapture logs;

    manager.completeSession(nullptr, 0, 0.0);

    EXPECT_EQ(documents.folder().read(sessionsFile().string() + kAsideSuffix), "[{broken");
    EXPECT_EQ(history().loadSessions(), std::vector{manager.currentSession()});
    EXPECT_TRUE(logs.contains("Moved unreadable file"));
}

// A corrupt all-time board is moved aside the same way and rebuilt with this one run, and the
// session save goes ahead.
TEST_F(SessionManagerTest, CorruptLeaderboardFileStillLetsTheSessionBeSaved) {
    const auto allTimeFile =
        LeaderboardManager::leaderboardFile(documents.resultsPath(), kQuizId, "allTime");
    documents.folder().write(allTimeFile, "{\"quizId\": ");
    SessionManager manager = session(questions(1));
    answer(manager, question(1), {1});

    manager.completeSession(nullptr, 0, 0.0);

    EXPECT_EQ(history().loadSessions(), std::vector{manager.currentSession()});
    EXPECT_EQ(documents.folder().read(allTimeFile.string() + kAsideSuffix), "{\"quizId\": ");
    EXPECT_EQ(LeaderboardManager(kQuizId, documents.resultsPath(), wallClock)
                  .getLeaderboard("allTime")
                  .entries.size(),
              1u);
}

TEST_F(SessionManagerTest, LeaderboardThatCannotBeWrittenIsLoggedAndTheSessionSaved) {
    // A plain file where the leaderboards folder belongs makes the board update fail; this is
    // logged, but the session is still saved.
    documents.folder().write(documents.resultsPath() / "leaderboards", "not a folder");
    SessionManager manager = session(questions(1));
    answer(manager, question(1), {1});
    const LogCapture logs;

    manager.completeSession(nullptr, 0, 0.0);

    EXPECT_TRUE(logs.contains("Could not update the leaderboards of quiz 8"));
    EXPECT_EQ(history().loadSessions(), std::vector{manager.currentSession()});
}

// With a folder at the sessions path, completion throws FileError, yet the run counts as completed
// and the folder is left in place.
TEST_F(SessionManagerTest, SaveRefusesToReplaceAFileItCannotRead) {
    std::filesystem::create_directories(sessionsFile());  // a folder where the file belongs
    SessionManager manager = session(questions(1));
    answer(manager, question(1), {1});
    EXPECT_THROW(manager.completeSession(nullptr, 0, 0.0), FileError);
    EXPECT_TRUE(manager.isCompleted());
    EXPECT_TRUE(std::filesystem::is_directory(sessionsFile()));
}

// How the write of a run's session fails: before its file is replaced (a full disk, a folder
// where the file belongs), or after, when the folder that holds it cannot be synced.
enum class SessionWriteFailure { fullDisk, folderInPlace, folderSync };

struct SessionWriteCase {
    const char* name;
    SessionWriteFailure failure;
    // Whether the run should be in the loaded history afterwards, and so also on the boards.
    bool historyHoldsTheRun;

    // Lets gtest print a case by its name instead of its bytes.
    friend void PrintTo(const SessionWriteCase& c, std::ostream* out) { *out << c.name; }
};

class SessionWriteFailureTest : public SessionManagerTest,
                                public ::testing::WithParamInterface<SessionWriteCase> {
protected:
    // Reads each period's board file into a map keyed by period, for a before/after comparison.
    std::map<std::string_view, std::string> boardFiles() const {
        std::map<std::string_view, std::string> contents;
        for (const std::string_view period : kLeaderboardPeriods) {
            contents[period] = documents.folder().read(
                LeaderboardManager::leaderboardFile(documents.resultsPath(), kQuizId, period));
        }
        return contents;
    }
};

// The leaderboards hold a run exactly when the history does.
TEST_P(SessionWriteFailureTest, TheBoardsGainTheRunOnlyWhenItsSessionStands) {
    // A run saved earlier makes the history and boards non-empty, so a changed or unchanged board
    // can be told apart.
    SessionManager earlier = session(questions(1));
    answer(earlier, question(1), {1});
    earlier.completeSession(nullptr, 0, 0.0);
    const auto boardsBefore = boardFiles();
    SessionManager manager = session(questions(2));
    answer(manager, question(1), {1});
    answer(manager, question(2), {1});

    std::optional<testing::FailingWrites> writes;
    std::optional<testing::RecordedFolderSyncs> syncs;
    switch (GetParam().failure) {
        case SessionWriteFailure::fullDisk:
            // Only the next write to the sessions file fails; the hook lasts until writes is
            // reset.
            writes.emplace(testing::FailingWrites::nextWriteOf(sessionsFile()));
            break;
        case SessionWriteFailure::folderInPlace:
            // The earlier run's file is removed first so a folder can take its path.
            std::filesystem::remove(sessionsFile());
            std::filesystem::create_directories(sessionsFile());
            break;
        case SessionWriteFailure::folderSync:
            // The first sync of the results folder is the one after the session's rename.
            syncs.emplace(
                [results = documents.resultsPath(),
                 failed = std::make_shared<bool>(false)](const std::filesystem::path& folder) {
                    // The flag sits behind a shared_ptr so every copy of the lambda sees the same
                    // state: only the first sync of the results folder returns EIO, and every
                    // other sync returns 0.
                    const bool fails = folder == results && !*failed;
                    *failed = *failed || fails;
                    return fails ? EIO : 0;
                });
            break;
    }
    if (GetParam().historyHoldsTheRun) {
        EXPECT_NO_THROW(manager.completeSession(nullptr, 0, 0.0));
    } else {
        EXPECT_THROW(manager.completeSession(nullptr, 0, 0.0), FileError);
    }
    // The hooks are removed before reading back, so the checks below run on an unhindered file
    // system.
    writes.reset();
    syncs.reset();

    EXPECT_EQ(std::ranges::count(history().loadSessions(), manager.currentSession()),
              GetParam().historyHoldsTheRun ? 1 : 0);
    const auto boardsAfter = boardFiles();
    for (const std::string_view period : kLeaderboardPeriods) {
        // Each period's board differs from its earlier content exactly when the history holds the
        // run.
        EXPECT_EQ(boardsAfter.at(period) != boardsBefore.at(period), GetParam().historyHoldsTheRun)
            << period;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SessionWriteFailureTest,
    ::testing::Values(
        SessionWriteCase{"FullDisk", SessionWriteFailure::fullDisk, false},
        SessionWriteCase{"FolderWhereTheFileBelongs", SessionWriteFailure::folderInPlace, false},
        // The file is replaced: a fresh start reads the run, so the boards hold it too.
        SessionWriteCase{"FolderSyncAfterTheRename", SessionWriteFailure::folderSync, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The saved file is compared byte for byte with a fixture. Questions 1–5 answered right at 0–4 s
// give a five-streak award. Question 6 needs answers 2 and 3 and gets only 3, so it is wrong.
// Question 7 is review-only, with 10 minutes available at 60 %.
TEST_F(SessionManagerTest, StoredSessionMatchesTheFixtureKeyForKey) {
    std::vector<Question> run;
    for (int id = 1; id <= 5; ++id) {
        run.push_back(question(id));
    }
    run.push_back(question(6, {2, 3},
                           "Welche Schicht des OSI-Modells übernimmt die Wegewahl zwischen "
                           "Netzen?"));
    run.push_back(question(7));
    SessionManager manager = session(run, {statistic(2, true)});
    for (int i = 0; i < 5; ++i) {
        answer(manager, run[i], {1}, std::chrono::seconds(i));
    }
    answer(manager, run[5], {3}, 12s);
    manager.markForReview(7);
    monotonicClock.advance(4s);
    // Moving the wall clock after construction makes the award stamps differ from the session's
    // date in the fixture.
    wallClock.advance(1min);  // the awards are stamped at completion

    manager.completeSession(nullptr, 10, 60.0);

    const auto fixture = testing::fixturePath("sessions/session_with_streak_award_and_review.json");
    EXPECT_EQ(documents.folder().read(sessionsFile()), documents.folder().read(fixture));
}

}  // namespace
}  // namespace trainer
