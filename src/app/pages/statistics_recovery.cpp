/*
 * Runs one rebuild of a quiz's statistics from its sessions as a chain of asynchronous steps: find
 * the quiz in the list, wait for its quiz provider, wait for its statistics manager, call the
 * recovery and report. start creates the object and makes it own itself through m_self, so it
 * stays alive between provider notifications. finish drops that reference. Each wait subscribes
 * through a weak pointer guarded by a flag, then checks the state at once in case it has already
 * settled. Each failure and the success end in finish, which reports the outcome to the callback.
 */
#include "app/pages/statistics_recovery.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "domain/support/file_error.h"
#include "domain/support/log.h"
#include "state/quiz_notifier.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

void logLine(const std::string& message, const std::string& error = {}) {
    log::debug("SettingsScreen", message, error);
}

}  // namespace

// The object is created with make_shared because the steps use weak_from_this; the caller is given
// no handle to it.
void StatisticsRecovery::start(StateContainer& container, QuizListManager quizList, int fixedQuizId,
                               Finished finished) {
    auto recovery = std::make_shared<StatisticsRecovery>(container, std::move(finished));
    recovery->m_self = recovery;
    recovery->begin(quizList, fixedQuizId);
}

// A load error, or an id missing from the list, ends the run as failed before any provider is
// touched.
void StatisticsRecovery::begin(const QuizListManager& quizList, int fixedQuizId) {
    try {
        const std::vector<QuizListItem> list = quizList.loadQuizList();
        const auto found = std::find_if(
            list.begin(), list.end(),
            [fixedQuizId](const QuizListItem& item) { return item.id == fixedQuizId; });
        if (found == list.end()) {
            throw std::runtime_error("The quiz list holds no quiz with the id " +
                                     std::to_string(fixedQuizId));
        }
        m_key = *found;
        m_id = std::to_string(found->id);
    } catch (const std::exception& error) {
        logLine("Error during statistics recovery process", error.what());
        finish(Outcome::failed);
        return;
    }
    awaitQuiz();
}

// The listeners act only once the subscription is stored: a loaded entry calls them at once,
// from inside watch, before that.
void StatisticsRecovery::awaitQuiz() {
    logLine("Attempting to read quizProvider for " + m_id);
    const std::weak_ptr<StatisticsRecovery> weak = weak_from_this();
    m_quiz = m_container.watch(quizProvider(*m_key), [weak](const auto&) {
        if (const auto self = weak.lock(); self && self->m_awaitingQuiz) {
            self->quizSettled();
        }
    });
    // The direct call below handles a quiz that has already loaded or failed. Later notifications
    // reach quizSettled only while this flag is set.
    m_awaitingQuiz = true;
    quizSettled();
}

// While the quiz is loading, this returns and waits for the next notification. Once it settles,
// the flag is cleared so that further notifications are ignored, and the run either fails or moves
// on to the statistics.
void StatisticsRecovery::quizSettled() {
    const AsyncValue<LoadedQuiz> state = m_container.read(quizProvider(*m_key));
    if (state.isLoading()) {
        return;
    }
    m_awaitingQuiz = false;
    if (!state.hasData()) {
        logLine(
            "quizProvider for " + m_id + " is not in data state: " + std::string(state.kindName()),
            state.errorMessage());
        logLine("Could not load full Quiz data for ID: " + m_id + " via provider");
        finish(Outcome::failed);
        return;
    }
    logLine("Successfully read quizProvider for " + m_id);
    awaitStatistics();
}

void StatisticsRecovery::awaitStatistics() {
    logLine("Attempting to read quizStatisticManagerProvider for " + m_id);
    const std::weak_ptr<StatisticsRecovery> weak = weak_from_this();
    m_statistics = m_container.watch(quizStatisticManagerProvider(*m_key), [weak](const auto&) {
        if (const auto self = weak.lock(); self && self->m_awaitingStatistics) {
            self->statisticsSettled();
        }
    });
    m_awaitingStatistics = true;
    statisticsSettled();
}

// Follows the same waiting pattern as quizSettled, using its own flag and subscription.
void StatisticsRecovery::statisticsSettled() {
    const auto state = m_container.read(quizStatisticManagerProvider(*m_key));
    if (state.isLoading()) {
        return;
    }
    m_awaitingStatistics = false;
    if (!state.hasData()) {
        logLine("quizStatisticManagerProvider for " + m_id +
                    " is not in data state: " + std::string(state.kindName()),
                state.errorMessage());
        logLine("Statistics manager instance not available, recovery skipped for " + m_id + ".");
        finish(Outcome::failed);
        return;
    }
    logLine("Successfully read quizStatisticManagerProvider for " + m_id);
    logLine("Calling recoverStatisticsFromSessions on provider instance for " + m_id);
    // The outcome starts as failed, so a false return or any other exception reports failed. A
    // NotDurableError reports that the statistics were rebuilt but may not be stored durably.
    Outcome outcome = Outcome::failed;
    try {
        if (state.value()->recoverStatisticsFromSessions()) {
            outcome = Outcome::recovered;
        }
    } catch (const NotDurableError& error) {
        logLine("The recovered statistics may not be stored durably", error.what());
        outcome = Outcome::recoveredNotDurable;
    } catch (const std::exception& error) {
        logLine("Error during statistics recovery process", error.what());
    }
    finish(outcome);
}

void StatisticsRecovery::finish(Outcome outcome) {
    // Moving m_self into a local keeps the object alive to the end of this call and lets it be
    // freed afterwards. Resetting both subscriptions stops any further callbacks.
    const std::shared_ptr<StatisticsRecovery> keep = std::move(m_self);
    m_quiz.reset();
    m_statistics.reset();
    // Screens that show this quiz's statistics read the rebuilt ones, so none writes old ones.
    if (outcome != Outcome::failed) {
        refreshQuizStatistics(m_container, m_key->id);
    }
    if (m_finished) {
        m_finished(outcome);
    }
}

}  // namespace trainer
