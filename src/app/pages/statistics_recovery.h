#pragma once

// The rebuild of the fixed quiz's statistics from its stored sessions: reads the quiz list, waits
// for the quiz entry and the statistics entry of the stored list entry (holding both until it
// ends), replays the sessions and, when the file holds them, has every statistics entry of the
// quiz read the rebuilt figures. Runs to its end whether or not the page that started it is still
// there.

#include <functional>
#include <memory>
#include <optional>

#include "domain/content/quiz_list_item.h"
#include "domain/content/quiz_list_manager.h"
#include "state/subscription.h"

namespace trainer {

class StateContainer;

class StatisticsRecovery : public std::enable_shared_from_this<StatisticsRecovery> {
public:
    // How it ended: rebuilt and saved; rebuilt and in the file, but not known to be durable; or
    // not rebuilt, the statistics as they were.
    enum class Outcome { recovered, recoveredNotDurable, failed };
    using Finished = std::function<void(Outcome outcome)>;

    // Starts the recovery of quiz fixedQuizId, whose list entry the list manager finds.
    static void start(StateContainer& container, QuizListManager quizList, int fixedQuizId,
                      Finished finished);

    StatisticsRecovery(StateContainer& container, Finished finished)
        : m_container(container), m_finished(std::move(finished)) {}

private:
    void begin(const QuizListManager& quizList, int fixedQuizId);
    void awaitQuiz();
    void quizSettled();
    void awaitStatistics();
    void statisticsSettled();
    void finish(Outcome outcome);

    StateContainer& m_container;
    Finished m_finished;
    std::shared_ptr<StatisticsRecovery> m_self;  // alive until finished
    std::optional<QuizListItem> m_key;
    std::string m_id;  // for log lines
    bool m_awaitingQuiz = false;
    bool m_awaitingStatistics = false;
    Subscription m_quiz;
    Subscription m_statistics;
};

}  // namespace trainer
