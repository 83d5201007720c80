#pragma once

// A preferences store in memory, for tests; it can be filled with any value a real store may hold.

#include <map>
#include <string>
#include <variant>

#include "domain/support/preferences.h"

namespace trainer::testing {

class MemoryPreferences : public Preferences {
public:
    std::optional<int> integer(const std::string& key) const override;
    std::optional<std::string> text(const std::string& key) const override;
    void setInteger(const std::string& key, int value) override { m_values[key] = value; }
    void setText(const std::string& key, const std::string& value) override {
        m_values[key] = value;
    }

private:
    std::map<std::string, std::variant<int, std::string>> m_values;
};

}  // namespace trainer::testing
