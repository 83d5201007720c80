/*
 * Adds the feedback and help entries to the context's router, each of which builds a new screen
 * for every request it serves.
 */
#include "app/pages/help_feedback_routes.h"

#include "app/pages/feedback_screen.h"
#include "app/pages/help_screen.h"
#include "app/shell/route_arguments.h"
#include "app/shell/router.h"
#include "app/shell/screen_context.h"

namespace trainer {

void addHelpFeedbackRoutes(ScreenContext& context) {
    Router& router = context.router;
    // The factories hold the context by reference, so it must outlive every later call of them.
    router.addRoute("/feedback",
                    [&context](const RouteRequest&) { return new FeedbackScreen(context); });
    router.addRoute("/help", [&context](const RouteRequest& request) {
        return new HelpScreen(context, argumentAs<std::string>(request));
    });
}

}  // namespace trainer
