/*
 * Records one run in memory and then persists it: startQuestionTimer and recordAnswer must
 * alternate, each answer being timed in whole monotonic seconds and kept once per question id.
 * Favourite toggles write through to the handed-over statistics and to the recorded result, and
 * review marks may add placeholder results. completeSession sets m_completed first, which freezes
 * the mutators, then fills in the pass decision, counts and score, appends the session to the
 * sessions file, and only after that enters the boards. The sessions file is read whole and
 * rewritten with the new session appended.
 */
#include "domain/training/session_manager.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "domain/support/file_error.h"
#include "domain/support/json_file.h"
#include "domain/support/json_writing.h"
#include "domain/support/log.h"
#include "domain/support/utf8.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/statistic_files.h"

namespace trainer {
namespace {

constexpr const char* kLogSource = "SessionManager";
// Previews are measured in UTF-16 code units, as the lists that show them count.
constexpr std::size_t kPreviewMaxUnits = 50;
// Three units fewer than the maximum leave room for the "...", so a shortened preview is exactly
// 50 units long.
constexpr std::size_t kPreviewKeptUnits = 47;

// The first element whose projected id equals id; none when there is none.
template <typename Range, typename Projection>
auto* findById(Range& range, int id, Projection projection) {
    const auto found = std::ranges::find(range, id, projection);
    // The pointer points into the range and is const when the range is.
    return found == std::ranges::end(range) ? nullptr : &*found;
}

// A text of 50 units or fewer is kept whole; a 60-unit text becomes its first 47 units followed by
// "...", 50 units in all.
std::string previewOf(const std::string& text) {
    if (utf8::utf16Length(text) <= kPreviewMaxUnits) {
        return text;
    }
    return std::string(utf8::cutToUtf16Units(text, kPreviewKeptUnits)) + "...";
}

// Keeps the first occurrence of each id in its original order: {3, 1, 3} becomes {3, 1}.
std::vector<int> withoutRepeats(const std::vector<int>& ids) {
    std::vector<int> unique;
    for (const int id : ids) {
        if (std::ranges::find(unique, id) == unique.end()) {
            unique.push_back(id);
        }
    }
    return unique;
}

// A question without any answer cannot be answered right: its empty submission is recorded as
// wrong, so the run goes on and the question stays to be fixed.
bool isAnsweredCorrectly(const Question& question, const std::vector<int>& selected) {
    if (question.answers.empty()) {
        return false;
    }
    // Order does not matter; every correct answer must be chosen and no other one. A question that
    // has answers but none marked correct is right only with an empty selection.
    std::set<int> correct;
    for (const Answer& answer : question.answers) {
        if (answer.isCorrect) {
            correct.insert(answer.id);
        }
    }
    return correct == std::set<int>(selected.begin(), selected.end());
}

void logLoadFailure(int quizId, const std::string& error) {
    log::debug(kLogSource, "Error loading/parsing sessions file for quiz " + std::to_string(quizId),
               error);
}

}  // namespace

SessionManager::SessionManager(QuizMode mode, int quizId, std::filesystem::path resultsFolder,
                               const WallClock& wallClock, const MonotonicClock& monotonicClock,
                               SessionQuestions run)
    : m_mode(mode),
      m_quizId(quizId),
      m_resultsFolder(std::move(resultsFolder)),
      m_wallClock(wallClock),
      m_monotonicClock(monotonicClock),
      m_questions(std::move(run.questions)),
      m_questionsStatistics(std::move(run.questionsStatistics)),
      m_scoreCalculator(wallClock),
      m_sessionStart(monotonicClock.now()),
      m_currentSession{.id = quizId, .date = wallClock.now(), .mode = mode} {}

std::filesystem::path SessionManager::sessionsFile(const std::filesystem::path& resultsFolder,
                                                   int quizId) {
    return StatisticFiles(resultsFolder, quizId).sessionsFile();
}

// duration_cast truncates, so 4.9 seconds count as 4; the result is never negative.
std::int64_t SessionManager::wholeSecondsSince(MonotonicClock::TimePoint start) const {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(m_monotonicClock.now() - start);
    return std::max<std::int64_t>(0, elapsed.count());
}

void SessionManager::startQuestionTimer() {
    m_questionStart = m_monotonicClock.now();
}

QuestionResult SessionManager::recordAnswer(const Question& question,
                                            const std::vector<int>& selectedAnswerIds) {
    // Both guards run before anything changes, so a refused call leaves the session as it was.
    if (m_completed) {
        throw SessionStateError("Session already completed");
    }
    if (!m_questionStart) {
        throw SessionStateError("Question timer not started");
    }
    // The answer is judged on the de-duplicated ids, which are also the ids the result stores.
    const std::vector<int> selected = withoutRepeats(selectedAnswerIds);
    const QuestionResult result{
        .questionId = question.id,
        .givenAnswerIds = selected,
        .timeForResponse = static_cast<double>(wholeSecondsSince(*m_questionStart)),
        .answeredCorrectly = isAnsweredCorrectly(question, selected),
        .previewText = previewOf(question.text),
        .markedFavorite = isFavorite(question.id),
        .markedReview = false,
    };
    auto& results = m_currentSession.questionsInSession;
    // Answering a question again overwrites its earlier result where it stands, review mark
    // included (the new result has it false), so the list keeps one entry per question in
    // first-answer order.
    if (QuestionResult* earlier = findById(results, question.id, &QuestionResult::questionId)) {
        *earlier = result;
    } else {
        results.push_back(result);
    }
    m_currentSession.score += result.answeredCorrectly ? question.score : 0;
    // The running time is refreshed at each answer; completeSession sets it again at the end.
    m_currentSession.timeNeeded = wholeSecondsSince(m_sessionStart);
    // With the start cleared, the next recordAnswer throws until startQuestionTimer is called
    // again.
    m_questionStart.reset();
    return result;
}

bool SessionManager::isFavorite(int questionId) const {
    // Without handed-over statistics no question is a favourite.
    if (!m_questionsStatistics) {
        return false;
    }
    const auto* statistic =
        findById(*m_questionsStatistics, questionId, &QuestionStatistic::questionId);
    return statistic && statistic->isFavorite;
}

bool SessionManager::toggleFavorite(int questionId) {
    QuestionStatistic* statistic =
        m_questionsStatistics
            ? findById(*m_questionsStatistics, questionId, &QuestionStatistic::questionId)
            : nullptr;
    if (!statistic) {
        return false;
    }
    // After completion the flag is left alone and its current value is returned.
    if (!m_completed) {
        statistic->isFavorite = !statistic->isFavorite;
        updateQuestionFavoriteStatus(questionId, statistic->isFavorite);
    }
    return statistic->isFavorite;
}

// Only a result already recorded is updated; a question answered later takes its flag from
// isFavorite when its result is built.
void SessionManager::updateQuestionFavoriteStatus(int questionId, bool isFavorite) {
    QuestionResult* result =
        findById(m_currentSession.questionsInSession, questionId, &QuestionResult::questionId);
    if (result && !m_completed) {
        result->markedFavorite = isFavorite;
    }
}

bool SessionManager::isMarkedForReview(int questionId) const {
    const auto* result =
        findById(m_currentSession.questionsInSession, questionId, &QuestionResult::questionId);
    return result && result->markedReview;
}

bool SessionManager::markForReview(int questionId) {
    if (m_completed) {
        return false;
    }
    auto& results = m_currentSession.questionsInSession;
    // An existing result only gains the mark; its answer and correctness stay.
    if (QuestionResult* result = findById(results, questionId, &QuestionResult::questionId)) {
        result->markedReview = true;
        return true;
    }
    const Question* question =
        m_questions ? findById(*m_questions, questionId, &Question::id) : nullptr;
    if (!question) {
        log::debug(kLogSource, "Error: Could not find question data for ID " +
                                   std::to_string(questionId) + " in markForReview");
        return false;
    }
    // The placeholder counts as wrong, so resetIncorrectAnswers drops it and
    // getIncorrectlyAnsweredQuestions lists it; it also counts as answered when the run is
    // completed.
    results.push_back({.questionId = questionId,
                       .givenAnswerIds = {},
                       .timeForResponse = 0.0,
                       .answeredCorrectly = false,
                       .previewText = previewOf(question->text),
                       .markedFavorite = isFavorite(questionId),
                       .markedReview = true});
    return true;
}

void SessionManager::resetIncorrectAnswers() {
    log::debug(kLogSource, "Resetting incorrect answers in current session.");
    if (!m_completed) {
        // A removed question can be answered again, and recordAnswer then appends it anew at the
        // end.
        std::erase_if(m_currentSession.questionsInSession,
                      [](const QuestionResult& result) { return !result.answeredCorrectly; });
    }
}

std::vector<QuestionResult> SessionManager::getIncorrectlyAnsweredQuestions() const {
    std::vector<QuestionResult> incorrect;
    std::ranges::copy_if(m_currentSession.questionsInSession, std::back_inserter(incorrect),
                         [](const QuestionResult& result) { return !result.answeredCorrectly; });
    return incorrect;
}

CompletedSession SessionManager::completeSession(AchievementAnnouncer* announcer, int timeInMin,
                                                 double percentageToPass) {
    // An empty or already completed run gets the default result, which reports the session as
    // stored though nothing is written.
    if (m_currentSession.questionsInSession.empty() || m_completed) {
        return {};
    }
    // Set before anything is written, so the run is recorded once and its answers stay as they
    // are from here on.
    m_completed = true;
    if (!m_questions) {
        throw SessionStateError("Completing a session needs the run's questions");
    }
    const auto& results = m_currentSession.questionsInSession;
    const int correct = static_cast<int>(std::ranges::count_if(
        results, [](const QuestionResult& result) { return result.answeredCorrectly; }));
    // total is the number of questions handed over; answered is the number of results, review
    // placeholders included.
    const int total = static_cast<int>(m_questions->size());
    const int answered = static_cast<int>(results.size());
    // The share is of all questions of the run; multiplying first keeps 29 of 100 at exactly 29.
    const bool passed =
        total < 1 || !(percentageToPass > 0.0) || 100.0 * correct / total >= percentageToPass;

    QuizResult& session = m_currentSession;
    session.passed = passed;
    session.timeNeeded = wholeSecondsSince(m_sessionStart);
    // The minutes are widened before multiplying, so a large count does not overflow int.
    session.timeAvailable = std::int64_t{timeInMin} * 60;
    // True only when every question of the run has a result.
    session.wasCompleted = total == answered;
    session.totalQuestionsInSession = total;
    session.percentageToPass = percentageToPass;
    session.correctCount = correct;
    session.answeredCount = answered;
    // The score uses the results as recorded and the pass decision just made; it throws
    // out_of_range when the question of a correct result is missing from m_questions.
    session.quizScore = m_scoreCalculator.calculateScore(results, *m_questions, passed);

    // Any exception from saveSession other than NotDurableError leaves storeSession and
    // completeSession here, before the boards are touched.
    const SaveOutcome stored = storeSession();
    return {stored, enterLeaderboards(announcer)};
}

// A session file that was replaced stands though its folder could not be synced: a fresh start
// reads the run, so the boards and the statistics take it as well.
SaveOutcome SessionManager::storeSession() {
    try {
        saveSession();
        return SaveOutcome::stored;
    } catch (const NotDurableError& error) {
        log::severe(kLogSource,
                    "The session of quiz " + std::to_string(m_quizId) +
                        " is stored, but may not survive a power loss",
                    error.what());
        return SaveOutcome::notDurable;
    }
}

EnteredRun SessionManager::enterLeaderboards(AchievementAnnouncer* announcer) {
    // The board manager is built for this one call from the quiz id, the folder and the wall
    // clock; its outcomes come back per board, in the order of kLeaderboardPeriods.
    const EnteredRun entered = LeaderboardManager(m_quizId, m_resultsFolder, m_wallClock)
                                   .updateLeaderboard(m_currentSession, announcer);
    const std::string quiz = std::to_string(m_quizId);
    for (std::size_t board = 0; board < kLeaderboardPeriods.size(); ++board) {
        // Failures are only logged here; the outcomes are returned unchanged for the caller to
        // report.
        if (entered.boards[board].outcome != SaveOutcome::stored) {
            log::severe(kLogSource,
                        "Could not update the leaderboards of quiz " + quiz + " (" +
                            std::string(kLeaderboardPeriods[board]) +
                            "); the session is saved all the same",
                        entered.boards[board].reason);
        }
    }
    if (entered.highScore.outcome != SaveOutcome::stored) {
        log::severe(kLogSource, "Could not store the new record of quiz " + quiz,
                    entered.highScore.reason);
    }
    return entered;
}

void SessionManager::saveSession() {
    // The whole file is read before it is written; a missing file yields no value, and a new list
    // is started.
    auto stored = readStoredJsonFile(file(), sessionsFromJson, {m_wallClock, kLogSource});
    if (stored.movedAsideBecause) {
        logLoadFailure(m_quizId, *stored.movedAsideBecause);
    }
    std::vector<QuizResult> sessions = std::move(stored.value).value_or(std::vector<QuizResult>{});
    sessions.push_back(m_currentSession);
    // The file is rewritten whole with the new session last, which keeps the oldest-first order
    // that loadSessions returns.
    writeJsonFile(file(), toJsonValue(sessions));
}

std::vector<QuizResult> SessionManager::loadSessions() const {
    try {
        return readJsonFileAs(file(), sessionsFromJson).value_or(std::vector<QuizResult>{});
    } catch (const std::exception& error) {
        logLoadFailure(m_quizId, error.what());
        return {};
    }
}

void SessionManager::clearHistory() {
    removeFileIfPresent(file());
}

}  // namespace trainer
