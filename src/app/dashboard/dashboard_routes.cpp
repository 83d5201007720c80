/*
 * Registers four routes on the context's router. Each factory captures the context by reference
 * and builds a new screen per request. "/quiz-dashboard" and "/achievements" take the request's
 * Quiz argument.
 */
#include "app/dashboard/dashboard_routes.h"

#include "app/dashboard/achievements_screen.h"
#include "app/dashboard/dashboard_screen.h"
#include "app/dashboard/start_page.h"
#include "app/dashboard/welcome_screen.h"
#include "app/shell/route_arguments.h"
#include "app/shell/router.h"
#include "app/shell/screen_context.h"
#include "domain/config/app_config.h"

namespace trainer {

void addDashboardRoutes(ScreenContext& context) {
    Router& router = context.router;
    router.addRoute("/", [&context](const RouteRequest&) { return new WelcomeScreen(context); });
    // A single-quiz edition opens its quiz's dashboard; any other shows the quiz selection.
    router.addRoute("/start", [&context](const RouteRequest&) -> QWidget* {
        if (!AppConfig::instance().isSingleQuizMode()) {
            // Here "/start" builds the "/quiz-selection" page through the same router, so that
            // route must be registered before "/start" is requested.
            return context.router.buildPage("/quiz-selection");
        }
        return new StartPage(context);
    });
    router.addRoute("/quiz-dashboard", [&context](const RouteRequest& request) {
        return new DashboardScreen(context, argumentAs<Quiz>(request));
    });
    router.addRoute("/achievements", [&context](const RouteRequest& request) {
        return new AchievementsScreen(context, argumentAs<Quiz>(request));
    });
}

}  // namespace trainer
