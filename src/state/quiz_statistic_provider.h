#pragma once

// The learning engine of a quiz for the screens: `quizStatisticManagerProvider`, keyed by quiz
// list entry, builds the quiz with the QuizManager of `statisticsQuizManagerProvider` and hands
// out an initialised QuizStatisticManager. Every entry of one quiz id shares one manager,
// whichever list entry keys it, so two managers never write one quiz's files.

#include <memory>

#include "domain/content/quiz_list_item.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/statistics_environment.h"
#include "state/provider.h"

namespace trainer {

class StateContainer;

// The surroundings of every statistics manager: the configuration's results and quizzes folders
// and content key, the installed assets, the system clock and a freshly seeded random source,
// unless the program or a test gives its own with `container.provide`.
extern const Provider<StatisticsEnvironment> statisticsEnvironmentProvider;

// Fails with "Failed to load Quiz data for quizId " + id + " via QuizManager: " + the cause when
// the quiz cannot be built, and with the initialisation's error when that fails. Released when
// no screen observes it; the manager goes with the last entry of its quiz, unless a save of its
// statistics failed: then it stays, and the next entry shares it, until a save succeeds. A shared
// manager keeps its statistics and reads the quiz's exam settings again.
extern const Provider<std::shared_ptr<QuizStatisticManager>, QuizListItem>
    quizStatisticManagerProvider;

// Builds every statistics entry of the quiz afresh, whichever list entry keys it, so that the
// screens observing them show the quiz's statistics as its files now hold them.
void refreshQuizStatistics(StateContainer& container, int quizId);

}  // namespace trainer
