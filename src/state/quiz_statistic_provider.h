#pragma once

// The learning engine of a quiz for the screens: `quizStatisticManagerProvider`, keyed by quiz
// list entry, hands out an initialised QuizStatisticManager. Every entry of one quiz id shares one
// manager, whichever list entry keys it, so two managers never write one quiz's files.

#include <functional>
#include <memory>

#include "content/quiz.h"
#include "content/quiz_list_item.h"
#include "state/provider.h"
#include "training/quiz_statistic_manager.h"
#include "training/statistics_environment.h"

namespace trainer {

// A quiz as content loading built it, and whether the user's own content was part of it.
struct LoadedQuiz {
    Quiz quiz;
    bool userContentLoaded = true;
};

// What the statistics entries need from the rest of the program, given with
// `container.provide(quizStatisticServicesProvider, services)`; read without that, the entries
// fail.
struct QuizStatisticServices {
    // Builds the full quiz of a list entry; throws when it cannot.
    std::function<LoadedQuiz(const QuizListItem&)> buildQuiz;
    StatisticsEnvironment environment;
};

extern const Provider<QuizStatisticServices> quizStatisticServicesProvider;

// Fails with "Failed to load Quiz data for quizId " + id + " via QuizManager: " + the cause when
// the quiz cannot be built, and with the initialisation's error when that fails. Released when
// no screen observes it; the manager goes with the last entry of its quiz.
extern const Provider<std::shared_ptr<QuizStatisticManager>, QuizListItem>
    quizStatisticManagerProvider;

}  // namespace trainer
