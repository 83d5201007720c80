#include "app/shell/app_router.h"

#include <stdexcept>

#include "app/authoring/authoring_routes.h"
#include "app/dashboard/dashboard_routes.h"
#include "app/documents/documents_routes.h"
#include "app/pages/help_feedback_routes.h"
#include "app/pages/quiz_pages_routes.h"
#include "app/run/run_routes.h"
#include "app/shell/router.h"
#include "app/shell/screen_context.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_list_manager.h"
#include "state/quiz_manager_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

struct Routing {
    ScreenContext* context = nullptr;
    std::shared_ptr<const QuizListManager> quizListManager;
};

Routing& routing() {
    static Routing state;
    return state;
}

ScreenContext& requireContext() {
    if (routing().context == nullptr) {
        throw std::logic_error("AppRouter is not initialized");
    }
    return *routing().context;
}

// The route table. Each screen area adds its entries; a location with no entry shows the
// router's unknown-location page.
void addRoutes(ScreenContext& context) {
    addDashboardRoutes(context);
    addHelpFeedbackRoutes(context);
    addQuizPagesRoutes(context);
    addDocumentsRoutes(context);
    addAuthoringRoutes(context);
    addRunRoutes(context);
}

}  // namespace

void AppRouter::initialize(ScreenContext& context) {
    if (routing().context != nullptr) {
        throw std::logic_error("AppRouter is already initialized");
    }
    routing().context = &context;
    addRoutes(context);
}

Router& AppRouter::router() {
    return requireContext().router;
}

ScreenContext& AppRouter::context() {
    return requireContext();
}

bool AppRouter::isInitialized() {
    return routing().context != nullptr;
}

std::shared_ptr<const QuizListManager> AppRouter::quizListManager() {
    Routing& state = routing();
    if (!state.quizListManager) {
        ScreenContext& context = requireContext();
        state.quizListManager =
            std::make_shared<QuizListManager>(context.state.read(installedAssetsProvider).value(),
                                              AppConfig::instance().path(), context.clock);
    }
    return state.quizListManager;
}

void AppRouter::resetForTesting() {
    routing() = {};
}

}  // namespace trainer
