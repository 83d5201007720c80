#include "shell/app_router.h"

#include <memory>
#include <stdexcept>

#include "shell/router.h"

namespace trainer {
namespace {

std::unique_ptr<Router>& storedRouter() {
    static std::unique_ptr<Router> router;
    return router;
}

// The route table. Each screen adds its entry here; a location with no entry shows the router's
// unknown-location page.
void addRoutes(Router&) {}

}  // namespace

void AppRouter::initialize(QStackedWidget* host) {
    if (storedRouter()) {
        throw std::logic_error("AppRouter is already initialized");
    }
    storedRouter() = std::make_unique<Router>(host);
    addRoutes(*storedRouter());
}

Router& AppRouter::router() {
    if (!storedRouter()) {
        throw std::logic_error("AppRouter is not initialized");
    }
    return *storedRouter();
}

bool AppRouter::isInitialized() {
    return storedRouter() != nullptr;
}

void AppRouter::resetForTesting() {
    storedRouter().reset();
}

}  // namespace trainer
