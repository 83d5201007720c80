#pragma once

// The window sizes that layout tests run at, named so that a test's name says which it ran at:
// the window's default size and a small one.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace trainer::testing {

struct WindowSize {
    const char* name;
    int width;
    int height;
};

inline std::ostream& operator<<(std::ostream& out, const WindowSize& size) {
    return out << size.name << " " << size.width << "x" << size.height;
}

inline auto defaultAndSmallWindows() {
    return ::testing::Values(WindowSize{"default", 1000, 760}, WindowSize{"small", 800, 600});
}

inline std::string windowSizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    return info.param.name;
}

}  // namespace trainer::testing
