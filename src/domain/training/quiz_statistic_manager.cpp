#include "domain/training/quiz_statistic_manager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "domain/achievements/achievement_manager.h"
#include "domain/support/file_error.h"
#include "domain/support/json_file.h"
#include "domain/support/log.h"
#include "domain/support/paths.h"
#include "domain/support/unreadable_file.h"
#include "domain/training/answer_update.h"
#include "domain/training/category_statistics.h"
#include "domain/training/initial_statistic.h"
#include "domain/training/question_sync_digest.h"

namespace trainer {
namespace {

const std::string kSource = "QuizStatisticManager";
// About what one statistic takes in the file, so that its buffer seldom grows.
constexpr std::size_t kBytesPerStatistic = 420;

void logLine(const std::string& message, const std::string& error = {}) {
    log::debug(kSource, message, error);
}

// The category and overall files are written for others to read and never read back: one that
// cannot be written costs nothing the program needs, so it stops nothing.
void writeReportFile(const std::filesystem::path& file, const Json& content) {
    try {
        writeJsonFile(file, content);
    } catch (const std::exception& error) {
        log::severe(kSource, "Could not write " + pathToUtf8(file), error.what());
    }
}

// A store that the disk or the folder makes fail, or leaves stored but unsynced: logged with the
// reason.
template <typename Store>
SaveOutcome storedOrLogged(Store store, const std::string& failure) {
    try {
        store();
        return SaveOutcome::stored;
    } catch (const NotDurableError& error) {
        logLine(failure, error.what());
        return SaveOutcome::notDurable;
    } catch (const FileError& error) {
        logLine(failure, error.what());
    } catch (const std::filesystem::filesystem_error& error) {
        logLine(failure, error.what());
    }
    return SaveOutcome::notStored;
}

// At the start the files only get what was read, brought in step with the questions. When that
// cannot be written (a full disk), the statistics serve from memory and the files stay as they
// were, to be brought in step by the next save.
template <typename Store>
void storeAtStart(Store store) {
    storedOrLogged(store, "Could not store the statistics at the start; they serve as read");
}

}  // namespace

QuizStatisticManager::QuizStatisticManager(ContentList<Question> questions, int quizId,
                                           StatisticsEnvironment environment,
                                           bool userContentLoaded)
    : m_questions(std::move(questions)),
      m_quizId(quizId),
      m_environment(std::move(environment)),
      m_userContentLoaded(userContentLoaded),
      m_textFigures(m_questions),
      m_files(m_environment.resultsFolder, quizId) {
    logLine("Initializing QuizStatisticManager for quiz " + std::to_string(quizId) + " with " +
            std::to_string(m_questions.size()) + " questions");
}

void QuizStatisticManager::initializeStatistics() {
    if (m_isInitialized) {
        return;
    }
    loadQuestionStatistics();
    m_exam = readExamSettings(m_quizId, !m_questions.empty(), m_environment.examSettings, m_exam);
    invalidateCountCache();
    storeAtStart([this] { calculateQuizStatistic(); });
    m_isInitialized = true;
}

bool QuizStatisticManager::reloadExamSettings() {
    const ExamSettings read =
        readExamSettings(m_quizId, !m_questions.empty(), m_environment.examSettings, m_exam);
    if (read == m_exam) {
        return false;
    }
    m_exam = read;
    calculateQuizStatistic();
    return true;
}

void QuizStatisticManager::loadQuestionStatistics() {
    StatisticMap loaded;
    const StoredFileOwner owner{*m_environment.clock, kSource};
    std::optional<std::string> failure;
    try {
        failure = m_files.readQuestionStatistics(loaded, owner);
    } catch (const FileError& error) {
        // The read has moved aside any file it could not read. What is left is a folder in the
        // file's place, left alone and logged: the statistics then serve from memory and every
        // save says it failed. A file that could not be moved aside stops the start, since
        // nothing may replace it.
        if (!isFolderInPlace(m_files.questionsFile())) {
            throw;
        }
        failure = error.what();
    }
    if (failure) {
        logLine("Initializing new statistics file: " + *failure);
        m_statistics = std::move(loaded);
        addMissingStatistics(false);
        storeAtStart([this] { saveQuestionStatistic(); });
        return;
    }
    m_statistics = std::move(loaded);
    logLine("Syncing loaded statistics with current quiz questions...");
    const bool added = addMissingStatistics(true);
    const bool removed = removeObsoleteStatistics();
    if (added || removed) {
        logLine("Saving updated statistics after synchronization.");
        storeAtStart([this] { saveQuestionStatistic(); });
    }
}

bool QuizStatisticManager::addMissingStatistics(bool logEach) {
    const LocalDateTime time = now();
    bool added = false;
    for (const Question& question : m_questions) {
        if (m_statistics.contains(question.id)) {
            continue;
        }
        if (logEach) {
            logLine("Missing statistic for question " + std::to_string(question.id) +
                    ". Creating initial entry.");
        }
        m_statistics.put(createInitialStatistic(question, m_textFigures, time));
        added = true;
    }
    return added;
}

bool QuizStatisticManager::removeObsoleteStatistics() {
    std::unordered_set<int> current;
    for (const Question& question : m_questions) {
        current.insert(question.id);
    }
    const auto obsolete = [&](const QuestionStatistic& s) {
        return !current.contains(s.questionId);
    };
    const auto count = std::count_if(m_statistics.begin(), m_statistics.end(), obsolete);
    if (count == 0) {
        return false;
    }
    if (!m_userContentLoaded) {
        // The user's own questions are missing from the list, not deleted.
        logLine("Keeping statistics for " + std::to_string(count) +
                " questions not in the quiz: the user's content did not load.");
        return false;
    }
    logLine("Removing statistics for " + std::to_string(count) + " obsolete questions.");
    m_statistics.eraseIf(obsolete);
    return true;
}

bool QuizStatisticManager::syncQuestions(const ContentList<Question>& questions) {
    if (questions.empty()) {
        return false;
    }
    std::vector<int> order;
    std::unordered_map<int, const Question*> byId;
    for (const Question& question : questions) {
        if (byId.insert_or_assign(question.id, &question).second) {
            order.push_back(question.id);
        }
    }
    const LocalDateTime time = now();
    bool changed = false;
    for (const int id : order) {
        const Question& question = *byId.at(id);
        const QuestionStatistic* statistic = m_statistics.find(id);
        if (!statistic) {
            m_statistics.put(createInitialStatistic(question, m_textFigures, time));
        } else if (!statisticMatches(*statistic, syncPartOf(question))) {
            m_statistics.put(rebuildContentPart(*statistic, question, m_textFigures));
        } else {
            continue;
        }
        changed = true;
    }
    if (changed) {
        // The questions are stored already: their statistics wait in memory for the next save.
        storedOrLogged([this] { saveQuestionStatistic(); },
                       "The statistics of the changed questions stay in memory until a save "
                       "succeeds");
        calculateQuizStatistic();
    }
    return changed;
}

void QuizStatisticManager::applyQuizResultToStats(const QuizResult& result) {
    const LocalDateTime time = now();
    for (const QuestionResult& answer : result.questionsInSession) {
        const QuestionStatistic* statistic = m_statistics.find(answer.questionId);
        if (!statistic) {
            logLine("Warning: Statistic not found for question " +
                    std::to_string(answer.questionId) + " during result processing.");
            continue;
        }
        m_statistics.put(applyAnswer(*statistic, answer, time));
    }
}

AppliedRun QuizStatisticManager::processQuizResults(const QuizResult& result) {
    applyQuizResultToStats(result);
    AppliedRun applied;
    applied.statistics =
        storedOrLogged([this] { saveQuestionStatistic(); },
                       "The run's statistics stay in memory until a save succeeds");
    const OverallStatistics overall = calculateQuizStatistic();
    // Nothing of them is kept in memory: the next run's checks unlock what this one could not.
    AchievementManager achievements(m_quizId, m_environment.resultsFolder, *m_environment.clock);
    const SaveResult progress = achievements.checkProgress(overall.coverage);
    const SaveResult unlocked =
        lessStored(progress, achievements.checkMastery(overall.masteryRate));
    if (unlocked.outcome != SaveOutcome::stored) {
        logLine("Could not store the achievements that the run reached", unlocked.reason);
    }
    applied.achievements = unlocked.outcome;
    return applied;
}

void QuizStatisticManager::saveQuestionStatistic() {
    invalidateCountCache();
    logLine("Attempting to save statistics to: " + pathToUtf8(m_files.prefix()));
    try {
        if (m_files.ensureFolder()) {
            logLine("Created directory: " + pathToUtf8(m_files.resultsFolder()));
        }
        JsonTextWriter statistics;
        statistics.reserve(m_statistics.size() * kBytesPerStatistic);
        statistics.beginArray();
        for (const QuestionStatistic& statistic : m_statistics) {
            statistic.writeJson(statistics);
        }
        statistics.endArray();
        logLine("Writing " + std::to_string(m_statistics.size()) + " statistics to temp file");
        writeJsonFile(m_files.questionsFile(), statistics);
        logLine("Successfully saved statistics file: " + pathToUtf8(m_files.questionsFile()));
        m_hasUnsavedStatistics = false;
    } catch (const std::exception& error) {
        logLine(std::string("Error saving statistics: ") + error.what());
        m_hasUnsavedStatistics = true;
        throw;
    }
}

OverallStatistics QuizStatisticManager::calculateQuizStatistic() {
    const std::vector<CategoryPerformance> categories = calculateCategoryPerformances(m_statistics);
    OverallStatistics overall =
        calculateOverallStatistics(m_statistics, m_textFigures, m_exam, now());
    m_latestOverall = overall;
    logLine("Stored latest overall stats in manager.");
    writeReportFile(m_files.categoriesFile(), categoryStatisticsJson(categories));
    writeReportFile(m_files.overallFile(), overall.toJson());
    return overall;
}

void QuizStatisticManager::deleteStatsForQuestion(int questionId) {
    const std::string id = std::to_string(questionId);
    logLine("Deleting statistics for question ID: " + id + " in quiz " + std::to_string(m_quizId));
    if (!m_statistics.erase(questionId)) {
        logLine("No statistics found for question ID: " + id + " to delete");
        return;
    }
    saveQuestionStatistic();
    calculateQuizStatistic();
    logLine("Successfully deleted and saved statistics after removing question " + id);
}

bool QuizStatisticManager::isFavorite(int questionId) const {
    const QuestionStatistic* statistic = m_statistics.find(questionId);
    return statistic && statistic->isFavorite;
}

bool QuizStatisticManager::markFavorite(int questionId, bool favorite) {
    const QuestionStatistic* statistic = m_statistics.find(questionId);
    if (!statistic) {
        return false;
    }
    const QuestionStatistic unmarked = *statistic;
    QuestionStatistic marked = unmarked;
    marked.isFavorite = favorite;
    m_statistics.put(std::move(marked));
    saveOrUndo([&] { m_statistics.put(unmarked); });
    return true;
}

void QuizStatisticManager::resetStatistics() {
    StatisticMap before = std::move(m_statistics);
    m_statistics.clear();
    addMissingStatistics(false);
    saveOrUndo([&] { m_statistics = std::move(before); },
               [this] {
                   calculateQuizStatistic();
                   m_isInitialized = false;
               });
}

// Memory ends as the file holds it. A save that did not replace the file is undone: the user is
// told that the change failed, so it must not reach the file with a later save. A file replaced
// but not made durable holds the change: memory keeps it, still unsaved, so that the next save
// writes it again.
void QuizStatisticManager::saveOrUndo(const std::function<void()>& undo,
                                      const std::function<void()>& stored) {
    const bool hadUnsavedStatistics = m_hasUnsavedStatistics;
    try {
        saveQuestionStatistic();
    } catch (const NotDurableError&) {
        if (stored) {
            stored();
        }
        throw;
    } catch (...) {
        undo();
        m_hasUnsavedStatistics = hadUnsavedStatistics;
        throw;
    }
    if (stored) {
        stored();
    }
}

void QuizStatisticManager::invalidateCountCache() {
    m_countCache.reset();
    logLine("Question priority count cache invalidated.");
}

void QuizStatisticManager::ensureInitialized() const {
    if (!m_isInitialized) {
        logLine("Warning: QuizStatisticManager used before initialization.");
    }
}

}  // namespace trainer
