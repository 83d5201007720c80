#pragma once

// The debug log channel: free-text diagnostic lines, tagged by a source name or by a prefix of
// the line. The sink is swappable so tests can read what was logged.

#include <functional>
#include <string>

namespace trainer::log {

// The severe level of a record that carries an error worth attention.
inline constexpr int kSevere = 1000;

struct Record {
    std::string source;   // e.g. "QuizManager"; empty when the line carries its own prefix
    std::string message;
    std::string error;    // the error's text, empty when none
    int level = 0;
};

using Sink = std::function<void(const Record&)>;

// Replaces the sink and returns the previous one. An empty sink restores the default (stderr).
Sink setSink(Sink sink);

void write(Record record);

inline void debug(std::string message) { write({{}, std::move(message), {}, 0}); }
inline void debug(std::string source, std::string message, std::string error = {}) {
    write({std::move(source), std::move(message), std::move(error), 0});
}
inline void severe(std::string source, std::string message, std::string error = {}) {
    write({std::move(source), std::move(message), std::move(error), kSevere});
}

// One line as the default sink prints it: "[source] message: error".
std::string format(const Record& record);

}  // namespace trainer::log
