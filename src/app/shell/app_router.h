#pragma once

// The application's router, built once at start-up with the route table of every screen.

class QStackedWidget;

namespace trainer {

class Router;

class AppRouter {
public:
    // Builds the router over the host with the whole route table; fails when already built.
    static void initialize(QStackedWidget* host);
    static Router& router();
    static bool isInitialized();
    // Forgets the router (tests build a fresh one per case).
    static void resetForTesting();
};

}  // namespace trainer
