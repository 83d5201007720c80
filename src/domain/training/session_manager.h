#pragma once

// One training or exam run while it is under way: times each question, records the answers,
// favourite and review marks, and completes the run once (pass decision, score, the quiz's
// sessions file, then the leaderboards). Also reads and deletes that file for the training
// history.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "domain/content/question.h"
#include "domain/support/clock.h"
#include "domain/support/save_outcome.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/question_statistic.h"
#include "domain/training/quiz_result.h"
#include "domain/training/score_calculator.h"

namespace trainer {

class AchievementAnnouncer;

// What completing a run stored: its session (stored, or stored but not durable: a session that
// was not stored fails the completion) and what entering it into the boards stored.
struct CompletedSession {
    SaveOutcome session = SaveOutcome::stored;
    EnteredRun boards{};
};

// A recording operation called in a state that does not allow it.
class SessionStateError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The run's questions and their statistics, as the quiz screen hands them over. The history page
// gives neither; completing a run needs the questions.
struct SessionQuestions {
    std::optional<std::vector<Question>> questions{};
    std::optional<std::vector<QuestionStatistic>> questionsStatistics{};
};

class SessionManager {
public:
    // resultsFolder: AppConfig::resultsPath(). The run starts now: its date from the wall clock,
    // its durations from the monotonic clock.
    SessionManager(QuizMode mode, int quizId, std::filesystem::path resultsFolder,
                   const WallClock& wallClock, const MonotonicClock& monotonicClock,
                   SessionQuestions run = {});

    // <results>/quiz_<id>_sessions.json
    static std::filesystem::path sessionsFile(const std::filesystem::path& resultsFolder,
                                              int quizId);

    int quizId() const { return m_quizId; }
    QuizMode mode() const { return m_mode; }
    // The run as recorded so far; after completion, the stored record.
    const QuizResult& currentSession() const { return m_currentSession; }
    // The statistics handed over, with the favourite flags toggled during the run.
    const std::optional<std::vector<QuestionStatistic>>& questionsStatistics() const {
        return m_questionsStatistics;
    }
    // True once completeSession has begun; from then on the recorded answers stay as they are.
    bool isCompleted() const { return m_completed; }

    void startQuestionTimer();
    // Records the answer given since startQuestionTimer, replacing an earlier result of the same
    // question in place. selectedAnswerIds is a set in the order chosen (a repeated id counts
    // once). Throws SessionStateError "Question timer not started" without a running timer, and
    // "Session already completed" after completion.
    QuestionResult recordAnswer(const Question& question,
                                const std::vector<int>& selectedAnswerIds);

    bool isFavorite(int questionId) const;
    // The new flag; false, and nothing changed, when the question has no statistic. After
    // completion the flag stays and is returned as it is.
    bool toggleFavorite(int questionId);
    void updateQuestionFavoriteStatus(int questionId, bool isFavorite);

    bool isMarkedForReview(int questionId) const;
    // Sets the mark, never clears it; a question without a result gets a placeholder result with
    // no answers. False when the question is not part of the run or the run is completed.
    bool markForReview(int questionId);

    // Keeps only the results answered correctly.
    void resetIncorrectAnswers();
    std::vector<QuestionResult> getIncorrectlyAnsweredQuestions() const;

    // Completes the run once, and only when it holds a result: decides pass or fail, scores it,
    // appends it to the sessions file and then enters it into the leaderboards, so that no board
    // holds a run that the history lacks. Throws FileError, the boards untouched, when the session
    // cannot be stored (a session that was stored but whose folder could not be synced stands),
    // and SessionStateError when the manager was created without the run's questions. A board or
    // achievement that could not be stored is logged, and the session stays stored. A call that
    // completes nothing stores nothing.
    CompletedSession completeSession(AchievementAnnouncer* announcer, int timeInMin,
                                     double percentageToPass);

    // Appends currentSession to the sessions file. A file that does not parse is moved aside
    // and kept; a file that cannot be read at all is left alone and FileError thrown.
    // NotDurableError: the file holds the session, but its folder could not be synced.
    void saveSession();
    // The stored sessions, oldest first; empty (and logged) when the file does not parse.
    std::vector<QuizResult> loadSessions() const;
    // Deletes the sessions file. Throws FileError.
    void clearHistory();

private:
    SaveOutcome storeSession();
    EnteredRun enterLeaderboards(AchievementAnnouncer* announcer);
    std::int64_t wholeSecondsSince(MonotonicClock::TimePoint start) const;
    std::filesystem::path file() const { return sessionsFile(m_resultsFolder, m_quizId); }

    QuizMode m_mode;
    int m_quizId;
    std::filesystem::path m_resultsFolder;
    const WallClock& m_wallClock;
    const MonotonicClock& m_monotonicClock;
    std::optional<std::vector<Question>> m_questions;
    std::optional<std::vector<QuestionStatistic>> m_questionsStatistics;
    ScoreCalculator m_scoreCalculator;
    MonotonicClock::TimePoint m_sessionStart;
    std::optional<MonotonicClock::TimePoint> m_questionStart;
    QuizResult m_currentSession;
    bool m_completed = false;
};

}  // namespace trainer
