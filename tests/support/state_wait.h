#pragma once

// How long a test waits for a state that the program reaches by itself (a local server up, a
// reply in, a timer run out, a window shown) before it calls the wait failed. It bounds only a
// failure: a wait ends as soon as its state holds, so a busy machine makes a test slower, never
// red. No test waits for a span and then reads the state.
//
// A machine that leaves a test a few thousandths of a core still starts the local mail relay
// within it (a Python interpreter and its certificates, some two minutes so starved); it stays
// below ctest's bound of a test, so that a wait that fails still says which.

#include <chrono>

namespace trainer::testing {

inline constexpr std::chrono::milliseconds kStateWait{240'000};

// The same bound for Qt's waits, which take an int of milliseconds.
inline constexpr int kStateWaitMilliseconds = static_cast<int>(kStateWait.count());

}  // namespace trainer::testing
