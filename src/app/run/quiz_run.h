#pragma once

// The state of one training or exam run on the quiz screen: the question shown, the answers
// selected per question, whether the shown question is submitted, and the moves between
// questions up to the condition that ends the run. The SessionManager records every answer and
// mark. Once an end other than an abort has begun, the run is frozen: every operation does
// nothing, so the completion and the statistics see one snapshot.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "domain/content/quiz.h"
#include "domain/support/clock.h"
#include "domain/training/quiz_parameters.h"
#include "domain/training/run_end.h"
#include "domain/training/session_manager.h"

namespace trainer {

class AchievementAnnouncer;
class QuizStatisticManager;

// What the start screen hands to the quiz screen.
struct RunSetup {
    Quiz quiz;
    std::vector<int> questionIds;  // run order
    QuizParameters parameters;
    QuizMode mode = QuizMode::TRAINING;
    std::shared_ptr<QuizStatisticManager> statisticManager;
};

// What a run needs from outside besides its setup.
struct RunSurroundings {
    std::filesystem::path resultsFolder;
    std::shared_ptr<const WallClock> clock;
    std::shared_ptr<const MonotonicClock> monotonicClock;
    // Whether the run's page is still shown; a run whose page has gone does not end by itself.
    std::function<bool()> isPageShown = [] { return true; };
};

// After an action: the run goes on (none), or ends with the condition.
using RunStep = std::optional<StopCondition>;

// The dialog's figures of a run: correct and answered results (review marks included), the
// run's questions and correct / answered as a whole percentage.
struct RunTally {
    int correct = 0;
    int answered = 0;
    int total = 0;
    int percentage = 0;
};

class QuizRun {
public:
    // Question ids that name no question of the quiz are left out (and logged); the setup must
    // keep at least one.
    QuizRun(RunSetup setup, RunSurroundings surroundings);

    const Quiz& quiz() const { return m_setup.quiz; }
    const std::vector<int>& questionIds() const { return m_setup.questionIds; }
    const QuizParameters& parameters() const { return m_setup.parameters; }
    QuizMode mode() const { return m_setup.mode; }
    const std::shared_ptr<QuizStatisticManager>& statisticManager() const {
        return m_setup.statisticManager;
    }
    const SessionManager& session() const { return m_session; }

    std::size_t currentIndex() const { return m_currentIndex; }
    // Counts every time a question becomes the current one (again): the screen then lays out its
    // answers anew.
    std::size_t questionShows() const { return m_questionShows; }
    const Question& currentQuestion() const { return questionAt(m_currentIndex); }
    const Question& questionAt(std::size_t index) const;
    bool isLastQuestion() const { return m_currentIndex + 1 == m_setup.questionIds.size(); }
    bool isSubmitted() const { return m_isSubmitted; }
    // Submitted with the reveal on: the answer cards show right and wrong.
    bool reveals() const { return m_isSubmitted && m_setup.parameters.showCorrectOnSubmit; }
    bool isCurrentFavorite() const { return m_isCurrentFavorite; }
    bool isEnding() const { return m_isEnding; }
    bool isExam() const { return m_setup.mode == QuizMode::EXAM; }

    // The selected answer ids of a question, in the order chosen.
    const std::vector<int>& selection(int questionId) const;
    const QuestionResult* resultOf(int questionId) const;
    // Has a result that is not only a review mark.
    bool isAnswered(int questionId) const;
    bool isMarkedForReview(int questionId) const;
    // Open, not frozen, and something is selected (a question without answers needs nothing).
    bool canSubmit() const;

    void selectAnswer(int answerId);
    RunStep submit();
    RunStep goToNextQuestion();
    // Exam only: marks the shown question and moves on.
    RunStep markForReview();
    void toggleFavorite();
    // The drawer's jump; nothing when the index is the current one or out of range.
    void jumpTo(std::size_t index);

    // The first end other than an abort freezes the run and returns true; later ones false.
    bool beginEnd();
    // Completes the session (pass decision, score, sessions file, leaderboards) and applies it to
    // the statistics (completeRun). Throws what the completion or the statistics update throws,
    // above all when the session cannot be stored; a save after the session's that fails, or
    // that stands unsynced, is in the result.
    StoredRunParts complete(AchievementAnnouncer* announcer);
    RunTally tally() const;

private:
    std::optional<std::size_t> nextOpenIndex() const;
    bool reopenWrongAnswers(int firstWrongId);
    void showQuestion(std::size_t index);

    RunSetup m_setup;
    RunSurroundings m_surroundings;              // holds the clocks the session measures with
    std::map<int, std::size_t> m_questionIndex;  // question id -> index in the quiz
    SessionManager m_session;
    std::map<int, std::vector<int>> m_selectedAnswers;
    std::size_t m_currentIndex = 0;
    std::size_t m_questionShows = 0;
    bool m_isSubmitted = false;
    bool m_isCurrentFavorite = false;
    bool m_isEnding = false;
};

}  // namespace trainer
