#pragma once

// Collects the debug log lines written while it lives, for tests that check what was logged.

#include <string>
#include <vector>

#include "domain/support/log.h"

namespace trainer::testing {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<log::Record>& records() const { return m_records; }
    // Every record as the default sink formats it.
    std::vector<std::string> lines() const;
    // True when some record's message contains the text.
    bool contains(const std::string& text) const;

private:
    std::vector<log::Record> m_records;
    log::Sink m_previous;
};

}  // namespace trainer::testing
