/*
 * Registers the router's factories for the screens of a run. Each factory unpacks its screen's
 * argument from the RouteRequest and builds a new screen on the shared ScreenContext. The quiz
 * screen takes a map of named entries, which runSetupOf turns into a RunSetup. The pages after the
 * run each take one tuple, which is unpacked with structured bindings. The lambdas capture the
 * context by reference, so the context must outlive the router's use of them.
 */
#include "app/run/run_routes.h"

#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "app/run/quiz_screen.h"
#include "app/run/result_detail_screen.h"
#include "app/run/results_screen.h"
#include "app/run/show_explanation_screen.h"
#include "app/run/start_quiz_screen.h"
#include "app/shell/route_arguments.h"
#include "app/shell/router.h"
#include "app/shell/screen_context.h"
#include "domain/training/quiz_statistic_manager.h"

namespace trainer {
namespace {

// A required entry of the run's map; the start screen always passes all five.
template <class T>
T requiredEntry(const RouteRequest& request, const std::string& key) {
    // An empty result becomes an exception that names the route's location, the key and the type
    // that was expected.
    std::optional<T> value = entryAs<T>(request.argument, key);
    if (!value) {
        throw std::invalid_argument("The run's argument for " + request.location +
                                    " lacks the entry \"" + key + "\" of type " +
                                    readableTypeName(typeid(T)));
    }
    // Moving out of the local optional avoids a second copy of large entries such as the quiz.
    return std::move(*value);
}

RunSetup runSetupOf(const RouteRequest& request) {
    // Designated initialisers must follow RunSetup's member order. The first missing or mistyped
    // entry throws before the quiz screen is built.
    return {.quiz = requiredEntry<Quiz>(request, "quiz"),
            .questionIds = requiredEntry<std::vector<int>>(request, "questionIds"),
            .parameters = requiredEntry<QuizParameters>(request, "parameters"),
            .mode = requiredEntry<QuizMode>(request, "mode"),
            .statisticManager =
                requiredEntry<std::shared_ptr<QuizStatisticManager>>(request, "statisticManager")};
}

}  // namespace

void addRunRoutes(ScreenContext& context) {
    Router& router = context.router;
    router.addRoute("/start-quiz", [&context](const RouteRequest& request) {
        return new StartQuizScreen(context, sharedArgumentAs<Quiz>(request));
    });
    // The id in the path is not read: the map carries the quiz.
    router.addRoute("/quiz/:id", [&context](const RouteRequest& request) {
        return new QuizScreen(context, runSetupOf(request));
    });
    router.addRoute("/explanation", [&context](const RouteRequest& request) {
        // The bindings follow the order of ExplanationRouteArgument's members, so reordering that
        // tuple means reordering these names.
        const auto& [explanation, explanations] = argumentAs<ExplanationRouteArgument>(request);
        return new ShowExplanationScreen(context, explanation, explanations);
    });
    router.addRoute("/result-detail", [&context](const RouteRequest& request) {
        // Here the quiz comes first and the answer second, as in ResultDetailRouteArgument.
        const auto& [quiz, result] = argumentAs<ResultDetailRouteArgument>(request);
        return new ResultDetailScreen(context, quiz, result);
    });
    router.addRoute("/quiz-result", [&context](const RouteRequest& request) {
        // The four names follow ResultsRouteArgument's order: quiz, run, statistics, then source.
        const auto& [quiz, result, statistics, source] = argumentAs<ResultsRouteArgument>(request);
        return new ResultsScreen(context, quiz, result, statistics, source);
    });
}

}  // namespace trainer
