#pragma once

// What every screen is given: the shared state, the texts in the chosen language, the router,
// the clocks, the random source, the opener of outside links, the sender of feedback mail and the
// timings that tests shorten.

#include <chrono>
#include <memory>

namespace trainer {

class FeedbackMailer;
class LinkOpener;
class Localisation;
class MonotonicClock;
class RandomSource;
class Router;
class StateContainer;
class WallClock;

struct ScreenTimings {
    // How long the welcome page is shown before it hands over.
    std::chrono::milliseconds welcomeDelay{2000};
    // The period of countdowns that show the time.
    std::chrono::milliseconds clockTick{1000};
    // How long a run of quick changes to the training parameters (a slider drag) waits after
    // its last step before the latest value is stored.
    std::chrono::milliseconds parameterSaveDelay{400};
};

struct ScreenContext {
    StateContainer& state;
    Localisation& localisation;
    Router& router;
    std::shared_ptr<const WallClock> clock;
    std::shared_ptr<LinkOpener> links;
    // Durations (response times, run length) are measured on it, never on the wall clock.
    std::shared_ptr<const MonotonicClock> monotonicClock;
    std::shared_ptr<RandomSource> random;
    std::shared_ptr<FeedbackMailer> feedback;
    ScreenTimings timings = {};
};

}  // namespace trainer
