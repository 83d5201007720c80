#pragma once

// How long a test waits for a state that the program reaches by itself (a local server up, a
// reply in, a timer run out, a window shown) before it calls the wait failed. It bounds only a
// failure: a wait ends as soon as its state holds, so a busy machine makes a test slower, never
// red. No test waits for a span and then reads the state.

#include <chrono>

namespace trainer::testing {

inline constexpr std::chrono::milliseconds kStateWait{60'000};

// The same bound for Qt's waits, which take an int of milliseconds.
inline constexpr int kStateWaitMilliseconds = static_cast<int>(kStateWait.count());

}  // namespace trainer::testing
