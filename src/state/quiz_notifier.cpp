/*
 * QuizNotifier holds the loaded quiz of one quiz list item and edits the user's own questions.
 * build loads the quiz through the shared QuizManager and keeps it in m_built while it awaits the
 * statistics entry of the same key, then hands it out. Saves and deletions set the state to
 * loading, store through the manager, then reload from the files, so the state shows what was
 * stored rather than the edited copy. A save also brings the statistics entry in line and, for a
 * new question, checks the achievements. quizProvider makes one notifier per key over
 * quizManagerProvider's manager.
 */
#include "state/quiz_notifier.h"

#include <algorithm>

#include "domain/achievements/achievement_manager.h"
#include "domain/support/log.h"
#include "state/quiz_manager_provider.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

// Appends the record, or puts it in the place of the one with its id; true when appended.
template <typename Record>
bool addOrReplace(ContentList<Record>& records, const Record& record) {
    // Matches on id through the projection; only the first record with that id is replaced.
    const auto same = std::ranges::find(records, record.id, &Record::id);
    if (same == records.end()) {
        records.push_back(record);
        return true;
    }
    // Turns the iterator into an index for edit, whose returned element takes the assignment.
    records.edit(static_cast<std::size_t>(same - records.begin())) = record;
    return false;
}

}  // namespace

QuizNotifier::QuizNotifier(QuizListItem key, std::shared_ptr<QuizManager> manager)
    : m_key(std::move(key)), m_quizId(std::to_string(m_key.id)), m_manager(std::move(manager)) {}

// The quiz is built first, so one that cannot be built fails with the build's own error. The
// statistics entry is then awaited once: its later reloads leave the loaded quiz alone, so a save
// made meanwhile still goes through. The entry keeps it alive for deleteUserQuestion.
LoadedQuiz QuizNotifier::build(Ref& ref) {
    try {
        // A quiz left in m_built by an earlier run of build is reused instead of reading the files
        // again.
        if (!m_built) {
            m_built = loadQuiz();
            log::debug("QuizNotifier: Awaiting quizStatisticManagerProvider future for " +
                       m_quizId);
        }
        ref.awaitOnce(quizStatisticManagerProvider(m_key));
        log::debug("QuizNotifier: quizStatisticManagerProvider future completed for " + m_quizId);
        // Moved out and cleared, so the next build loads from the files anew.
        LoadedQuiz quiz = std::move(*m_built);
        m_built.reset();
        logLoaded();
        return quiz;
    } catch (const std::exception& error) {
        // Dropped on any error, so a later build starts from the files.
        m_built.reset();
        log::debug({}, "QuizNotifier: Error loading quiz data or stats manager for " + m_quizId,
                   error.what());
        throw;
    }
}

SaveOutcome QuizNotifier::saveUserQuestion(const Question& question,
                                           const ExplanationEdit& explanation) {
    const std::string questionId = std::to_string(question.id);
    log::debug("QuizNotifier: Attempting save for question " + questionId + " in quiz " + m_quizId);
    if (!state().hasData()) {
        log::debug("QuizNotifier: Cannot save, current quiz data not loaded.");
        return SaveOutcome::notStored;
    }
    // The edit is made on a copy of the current value; the state itself changes only through
    // setState and reload.
    LoadedQuiz updated = state().value();
    const bool isNew = addOrReplace(updated.quiz.questions, question);
    log::debug((isNew ? "QuizNotifier: Adding new question "
                      : "QuizNotifier: Updating existing question ") +
               questionId);
    applyExplanationEdit(explanation, updated.quiz.explanations);
    setState(AsyncValue<LoadedQuiz>::loading());
    const SaveResult saved = trySave([&] { m_manager->saveQuiz(updated); });
    // After a failed or refused save, reload brings back the stored quiz, so the unsaved edit
    // leaves the state.
    if (!saved.stands()) {
        log::debug({}, "QuizNotifier: Error during saveUserQuestion call", saved.reason);
        reload();
        return SaveOutcome::notStored;
    }
    if (saved.outcome == SaveOutcome::notDurable) {
        log::severe({}, "QuizNotifier: The question is stored but may not survive a power loss",
                    saved.reason);
    }
    // The question is stored: its statistics follow, and what fails of that is logged.
    try {
        log::debug("QuizNotifier: Save successful for question " + questionId +
                   ". Syncing stats & reloading.");
        // Works on updated.quiz, the copy just stored, rather than on a fresh read.
        syncStatistics(updated.quiz, question.id, isNew);
    } catch (const std::exception& error) {
        log::severe({}, "QuizNotifier: Could not bring the statistics in line", error.what());
    }
    // Replaces the loading state with the quiz as stored; saved.outcome is returned even when this
    // reload ends in an error.
    reload();
    return saved.outcome;
}

bool QuizNotifier::deleteUserQuestion(int questionId) {
    const std::string id = std::to_string(questionId);
    log::debug("QuizNotifier: Attempting delete for question " + id + " in quiz " + m_quizId);
    if (!state().hasData()) {
        log::debug("QuizNotifier: Cannot delete, quiz data not loaded.");
        return false;
    }
    // Read, not awaited: the statistics entry must already hold a manager, or nothing is deleted.
    const auto statistics = ref().read(quizStatisticManagerProvider(m_key));
    if (!statistics.hasData()) {
        log::debug("QuizNotifier: Cannot delete, stats manager not ready. State: " +
                   std::string(statistics.kindName()));
        return false;
    }
    setState(AsyncValue<LoadedQuiz>::loading());
    try {
        if (!m_manager->deleteUserQuestionAndCleanup(m_key, questionId, *statistics.value())) {
            log::debug("QuizNotifier: Deletion failed for question " + id +
                       " in manager. Reloading previous state.");
            reload();
            return false;
        }
        log::debug("QuizNotifier: Deletion successful for question " + id + ". Reloading data.");
        reload();
        // A deletion that succeeded still returns false when the reload put the entry into an
        // error.
        return state().hasData();
    } catch (const std::exception& error) {
        log::debug({}, "QuizNotifier: Error during deleteUserQuestion call for " + id,
                   error.what());
        reload();
        return false;
    }
}

LoadedQuiz QuizNotifier::loadQuiz() const {
    log::debug("QuizNotifier: Loading data for quiz " + m_quizId);
    return m_manager->build(m_key);
}

void QuizNotifier::logLoaded() const {
    log::debug("QuizNotifier: Successfully loaded data and initialized stats for quiz " + m_quizId);
}

// Reads synchronously and catches every std::exception, so callers get either fresh data or an
// error state carrying the message.
void QuizNotifier::reload() {
    try {
        LoadedQuiz quiz = loadQuiz();
        logLoaded();
        setData(std::move(quiz));
    } catch (const std::exception& error) {
        log::debug({}, "QuizNotifier: Error loading quiz data or stats manager for " + m_quizId,
                   error.what());
        setState(AsyncValue<LoadedQuiz>::error(error.what()));
    }
}

void QuizNotifier::syncStatistics(const Quiz& quiz, int questionId, bool isNew) {
    const auto statistics = ref().read(quizStatisticManagerProvider(m_key));
    if (!statistics.hasData()) {
        log::severe(
            {}, "QuizNotifier: Stats manager not ready during save. Cannot sync stats. State: " +
                    std::string(statistics.kindName()));
        return;
    }
    // Passes the full question list of the stored quiz, not only the changed question.
    statistics.value()->syncQuestions(quiz.questions);
    log::debug("QuizNotifier: Statistics synced for question " + std::to_string(questionId) + ".");
    // Achievements are checked only for a newly added question; a replaced one stops after the
    // sync.
    if (!isNew) {
        return;
    }
    // Counts every user-created question in the stored quiz; for example, adding a third own
    // question gives 3.
    const auto own =
        std::count_if(quiz.questions.begin(), quiz.questions.end(),
                      [](const Question& question) { return question.isUserCreated(); });
    log::debug("QuizNotifier: Checking user question achievements with count: " +
               std::to_string(own));
    const StatisticsEnvironment environment = ref().read(statisticsEnvironmentProvider).value();
    // The question is stored: an achievement that cannot be stored now fails no save, and the
    // next new question checks the counts again.
    const SaveResult unlocked =
        AchievementManager(m_key.id, environment.resultsFolder, *environment.clock)
            .checkUserQuestionAchievements(static_cast<int>(own));
    if (unlocked.outcome != SaveOutcome::stored) {
        log::severe({}, "QuizNotifier: Could not store the user question achievements",
                    unlocked.reason);
    }
}

const NotifierProvider<QuizNotifier, QuizListItem> quizProvider{
    "quizProvider", [](Ref& ref, const QuizListItem& key) {
        // Every quiz notifier gets the same QuizManager, the one held by quizManagerProvider.
        return std::make_unique<QuizNotifier>(key, ref.read(quizManagerProvider).value());
    }};

}  // namespace trainer
