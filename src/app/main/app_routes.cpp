/*
 * Sets up the application router from the context, then lets each screen area add its routes,
 * dashboard first and run last.
 */
#include "app/main/app_routes.h"

#include "app/authoring/authoring_routes.h"
#include "app/dashboard/dashboard_routes.h"
#include "app/documents/documents_routes.h"
#include "app/pages/help_feedback_routes.h"
#include "app/pages/quiz_pages_routes.h"
#include "app/run/run_routes.h"
#include "app/shell/app_router.h"

namespace trainer {

void initializeAppRoutes(ScreenContext& context) {
    // Must come first; it fails when the application's router is already set up.
    AppRouter::initialize(context);
    addDashboardRoutes(context);
    addHelpFeedbackRoutes(context);
    addQuizPagesRoutes(context);
    addDocumentsRoutes(context);
    addAuthoringRoutes(context);
    addRunRoutes(context);
}

}  // namespace trainer
