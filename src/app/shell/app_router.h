#pragma once

// The application's router, set up once at start-up (the program adds the route table of every
// screen to it), and the quiz list store that the routes share.

#include <memory>

namespace trainer {

class QuizListManager;
class Router;
struct ScreenContext;

class AppRouter {
public:
    // Makes the context's router, which shows the screens built with the context, the
    // application's router; fails when already set up. The context must outlive it.
    static void initialize(ScreenContext& context);
    static Router& router();
    static ScreenContext& context();
    static bool isInitialized();
    // One store for the routes that list, open and edit quizzes, made on first use.
    static std::shared_ptr<const QuizListManager> quizListManager();
    // Forgets the router (tests build a fresh one per case).
    static void resetForTesting();
};

}  // namespace trainer
