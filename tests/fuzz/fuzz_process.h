#pragma once

// The process state every fuzz check assumes while it lives: local time is UTC, so a converted
// time can be compared with the arithmetic of its text, and debug log lines go nowhere.

#include <optional>
#include <string>

#include "domain/support/log.h"

namespace trainer::fuzz {

class FuzzProcessSettings {
public:
    FuzzProcessSettings();
    ~FuzzProcessSettings();
    FuzzProcessSettings(const FuzzProcessSettings&) = delete;
    FuzzProcessSettings& operator=(const FuzzProcessSettings&) = delete;

private:
    std::optional<std::string> m_previousZone;
    log::Sink m_previousSink;
};

}  // namespace trainer::fuzz
