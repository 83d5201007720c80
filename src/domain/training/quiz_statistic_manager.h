#pragma once

// The learning engine of one quiz: one statistic per question, created from the content, kept in
// step with the quiz, updated from every finished run, summed up per category and overall after
// every change, and used to choose and count the questions of the next run. Loads its files when
// it initialises; from then on its memory is what it writes. A change the user asks for (a
// mark, a reset, a recovery) whose save fails leaves memory as the file holds it: undone when the
// file was not replaced, kept and marked unsaved when it was but could not be made durable
// (NotDurableError). The statistics of a finished run or of changed questions stay in memory
// whenever a save fails, for the next save that succeeds.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "domain/content/content_list.h"
#include "domain/content/question.h"
#include "domain/support/save_outcome.h"
#include "domain/training/category_performance.h"
#include "domain/training/exam_settings.h"
#include "domain/training/overall_statistics.h"
#include "domain/training/progress_figures.h"
#include "domain/training/question_priorities.h"
#include "domain/training/quiz_result.h"
#include "domain/training/quiz_text_figures.h"
#include "domain/training/statistic_files.h"
#include "domain/training/statistic_map.h"
#include "domain/training/statistics_environment.h"
#include "domain/training/status_distribution.h"
#include "domain/training/training_insights.h"

namespace trainer {

// What the application of a finished run stored; a part whose save failed, or stands unsynced,
// is logged, and the run stands all the same.
struct AppliedRun {
    // Not stored, or not durable: the statistics stay unsaved in memory, and the next save that
    // succeeds writes them.
    SaveOutcome statistics = SaveOutcome::stored;
    // The least stored of the achievements the run reached, each tried on its own.
    SaveOutcome achievements = SaveOutcome::stored;
};

class QuizStatisticManager {
public:
    // `userContentLoaded` false: the user's own questions are missing from `questions`, so the
    // statistics of questions not in the list are kept rather than pruned. Not initialised yet.
    QuizStatisticManager(ContentList<Question> questions, int quizId,
                         StatisticsEnvironment environment, bool userContentLoaded = true);

    int quizId() const { return m_quizId; }
    // As given at creation; never replaced.
    const ContentList<Question>& questions() const { return m_questions; }
    const StatisticMap& statistics() const { return m_statistics; }
    bool isInitialized() const { return m_isInitialized; }
    int timeForExam() const { return m_exam.timeForExam; }  // minutes
    int questionsInExam() const { return m_exam.questionsInExam; }
    double percentageToPass() const { return m_exam.percentageToPass; }
    // None until the first recalculation.
    const std::optional<OverallStatistics>& latestOverallStats() const { return m_latestOverall; }
    const std::optional<PriorityCounts>& priorityCountCache() const { return m_countCache; }

    // Loads the statistics (rebuilding them from the content when the file is missing or cannot
    // be read, after moving an unreadable file aside), reads the exam settings and recalculates.
    // A failed write (a full disk) is logged; the statistics serve from memory. Returns at once.
    void initializeStatistics();
    // Reads the exam settings again, as they may have been changed since the initialisation, and
    // recalculates when they differ; the statistics stay as they are. True when they differed.
    bool reloadExamSettings();
    // Adds statistics for new questions and rebuilds those whose answer count, category or
    // difficulty changed; saves and recalculates when anything changed, and then returns true. A
    // save that fails is logged and kept for the next save, as a finished run's is.
    bool syncQuestions(const ContentList<Question>& questions);
    // Applies a finished run, saves, recalculates and has the quiz's progress and mastery
    // achievements checked. A save that fails (a full disk) does not fail the run: it is logged
    // and the result says so; the statistics in memory stay as they are for the next save that
    // succeeds.
    AppliedRun processQuizResults(const QuizResult& result);
    void saveQuestionStatistic();
    // True from a save that failed until one succeeds: memory holds what the file lacks, or
    // what it holds but could not make durable.
    bool hasUnsavedStatistics() const { return m_hasUnsavedStatistics; }
    void deleteStatsForQuestion(int questionId);
    // False for a question without statistic.
    bool isFavorite(int questionId) const;
    // Sets the mark and saves; false (nothing saved) for a question without statistic. Throws
    // FileError, the mark undone, when the file was not replaced; NotDurableError, the mark kept
    // and unsaved, when the file holds it but could not be made durable.
    bool markFavorite(int questionId, bool favorite);
    // Fresh statistics from the content for every question; leaves the manager not initialised.
    // Throws FileError, the statistics as they were, when the file was not replaced;
    // NotDurableError, the reset done and unsaved, when the file holds it but could not be made
    // durable.
    void resetStatistics();
    // Rebuilds the statistics by replaying the sessions file; false, with a log line, when there
    // is nothing to replay or anything fails, a save that did not replace the file included (the
    // statistics then stay as they were). Throws NotDurableError, the rebuilt statistics kept and
    // unsaved, when the file holds them but could not be made durable.
    bool recoverStatisticsFromSessions();

    // Question ids of a run in random order (see selectQuestions). A negative count reads as 0.
    std::vector<int> getFilteredQuestions(
        const std::vector<int>& categoryIds, int maxQuestions,
        const std::optional<std::vector<QuestionPriority>>& questionPriorityOrder,
        const ContentList<Question>& questionBank);
    // The seven counts, kept until the next save or change.
    PriorityCounts getCountsForAllPriorities();
    int getNewQuestionCount() { return countOf(QuestionPriority::NEW); }
    int getWrongQuestionCount() { return countOf(QuestionPriority::WRONG); }
    int getFavoriteQuestionCount() { return countOf(QuestionPriority::FAVORITES); }
    int getHardQuestionCount() { return countOf(QuestionPriority::HARD); }
    int getDueQuestionCount() { return countOf(QuestionPriority::DUE); }
    int getCorrectQuestionCount() { return countOf(QuestionPriority::CORRECT); }
    int getForgottenQuestionCount() { return countOf(QuestionPriority::FORGOTTEN); }

    // Read-only analytics of the pages over the statistics in memory.
    CoreMetrics calculateCoreMetrics() const;
    std::vector<CategoryPerformance> calculateCategoryStatistics() const;
    StatusDistribution calculateStatusDistribution() const;
    std::array<double, 7> calculateLearningProgress() const;
    TrainingInsights calculateTrainingInsights() const;

private:
    void loadQuestionStatistics();
    // Saves a change the user asked for, then runs `stored`. When the file was not replaced,
    // `undo` puts memory back as the file holds it and the error is thrown. When it was replaced
    // but not made durable, `stored` runs all the same, the statistics stay unsaved, and the
    // NotDurableError is thrown.
    void saveOrUndo(const std::function<void()>& undo, const std::function<void()>& stored = {});
    // Adds the initial statistic of every question of `questions` that has none; true when any.
    bool addMissingStatistics(bool logEach);
    bool removeObsoleteStatistics();
    // Applies each answer of the run at one moment; answers of unknown questions are skipped.
    void applyQuizResultToStats(const QuizResult& result);
    OverallStatistics calculateQuizStatistic();
    void invalidateCountCache();
    void ensureInitialized() const;
    int countOf(QuestionPriority priority);
    void replaySessions(const std::vector<QuizResult>& sessions);
    LocalDateTime now() const { return m_environment.clock->now(); }

    ContentList<Question> m_questions;
    int m_quizId;
    StatisticsEnvironment m_environment;
    bool m_userContentLoaded;
    QuizTextFigures m_textFigures;
    StatisticFiles m_files;
    StatisticMap m_statistics;
    bool m_isInitialized = false;
    bool m_hasUnsavedStatistics = false;
    ExamSettings m_exam;
    std::optional<OverallStatistics> m_latestOverall;
    std::optional<PriorityCounts> m_countCache;
};

}  // namespace trainer
