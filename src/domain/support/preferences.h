#pragma once

// The user's persistent key-value preferences (integers and texts). An absent key reads as none,
// and so does an integer read of a value that is not a whole number.

#include <optional>
#include <string>

namespace trainer {

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<int> integer(const std::string& key) const = 0;
    virtual std::optional<std::string> text(const std::string& key) const = 0;
    virtual void setInteger(const std::string& key, int value) = 0;
    virtual void setText(const std::string& key, const std::string& value) = 0;
};

}  // namespace trainer
