/*
 * Registers the factories for five page routes with the context's router, each building a new
 * screen from the route request. Every lambda captures the context by reference, so the context
 * has to outlive the router that holds these routes. "/view_statistics" accepts either a bare Quiz
 * or the older four-part record and uses only the quiz. "/training-settings" accepts only a
 * QuizListItem. Any other argument to these two routes gets an invalid-argument page in place of
 * the screen.
 */
#include "app/pages/quiz_pages_routes.h"

#include <memory>
#include <optional>
#include <tuple>

#include "app/pages/leaderboard_screen.h"
#include "app/pages/settings_screen.h"
#include "app/pages/statistics_screen.h"
#include "app/pages/training_history_screen.h"
#include "app/pages/training_settings_screen.h"
#include "app/shell/route_arguments.h"
#include "app/shell/route_errors.h"
#include "app/shell/router.h"
#include "app/shell/screen_context.h"
#include "domain/support/log.h"
#include "domain/training/quiz_statistic_manager.h"

namespace trainer {
namespace {

// The record form of "/view_statistics"; only its quiz is used.
using StatisticsRecord =
    std::tuple<Quiz, std::shared_ptr<QuizStatisticManager>, bool, std::optional<QuizResult>>;

}  // namespace

void addQuizPagesRoutes(ScreenContext& context) {
    Router& router = context.router;
    router.addRoute("/view_history", [&context](const RouteRequest& request) {
        return new TrainingHistoryScreen(context, argumentAs<Quiz>(request));
    });
    router.addRoute("/view_statistics", [&context](const RouteRequest& request) -> QWidget* {
        // The pointer form of std::any_cast returns null on a type mismatch rather than throwing,
        // so each accepted form can be tried in turn. A bare Quiz is checked first.
        if (const auto* quiz = std::any_cast<Quiz>(&request.argument)) {
            log::debug("Navigating to StatisticsScreen (Direct Quiz Path)");
            return new StatisticsScreen(context, sharedArgumentAs(request, *quiz));
        }
        // Only the tuple with exactly these four types matches. Its manager, flag and optional
        // result are ignored here.
        if (const auto* record = std::any_cast<StatisticsRecord>(&request.argument)) {
            log::debug("Navigating to StatisticsScreen (Old Path)");
            return new StatisticsScreen(context,
                                        sharedArgumentAs(request, std::get<Quiz>(*record)));
        }
        // Reached when the argument is neither form, including an empty std::any.
        return invalidStatisticsArgumentPage(context.router, request.argument);
    });
    router.addRoute("/settings",
                    [&context](const RouteRequest&) { return new SettingsScreen(context); });
    router.addRoute("/training-settings", [&context](const RouteRequest& request) -> QWidget* {
        // A QuizListItem is the only argument this route accepts.
        if (const auto* item = std::any_cast<QuizListItem>(&request.argument)) {
            return new TrainingSettingsScreen(context, *item);
        }
        return invalidTrainingSettingsArgumentPage(context.router, request.argument);
    });
    router.addRoute("/leaderboard", [&context](const RouteRequest& request) {
        return new LeaderboardScreen(context, argumentAs<Quiz>(request));
    });
}

}  // namespace trainer
