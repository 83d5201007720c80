/*
 * Keeps the application's single ScreenContext in a function-local static, set once by initialize,
 * and hands out that context and its router; each accessor other than isInitialized throws
 * logic_error until initialize has run. The quiz list manager is built from the context on its
 * first request and shared after that. resetForTesting clears both.
 */
#include "app/shell/app_router.h"

#include <stdexcept>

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
    // Built on the first call and kept for the program's life.
    static Routing state;
    return state;
}

ScreenContext& requireContext() {
    if (routing().context == nullptr) {
        throw std::logic_error("AppRouter is not initialized");
    }
    return *routing().context;
}

}  // namespace

void AppRouter::initialize(ScreenContext& context) {
    if (routing().context != nullptr) {
        throw std::logic_error("AppRouter is already initialized");
    }
    routing().context = &context;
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
        // Built once from the installed assets, the configured path and the context's clock; later
        // calls return the same object.
        state.quizListManager =
            std::make_shared<QuizListManager>(context.state.read(installedAssetsProvider).value(),
                                              AppConfig::instance().path(), context.clock);
    }
    return state.quizListManager;
}

void AppRouter::resetForTesting() {
    // Assigning an empty Routing drops the context and the manager, so initialize may run again
    // and the next request builds a fresh manager.
    routing() = {};
}

}  // namespace trainer
