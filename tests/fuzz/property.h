#pragma once

// The promise a fuzz check holds a reader to: a broken promise throws PropertyViolation, which
// no reader throws, so a fuzz run stops on it with the input and an ordinary test fails on it.

#include <stdexcept>
#include <string_view>

namespace trainer::fuzz {

class PropertyViolation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Throws PropertyViolation naming the promise, and the text it is about when one is given,
// unless the promise holds. The text is formatted only then, so checks stay fast.
void require(bool holds, std::string_view promise, std::string_view text = {});

}  // namespace trainer::fuzz
