#pragma once

// The debug log lines of quiz content loading, all under the source name "QuizManager".

#include <string>

#include "domain/support/log.h"

namespace trainer {

inline constexpr const char* kQuizContentLogSource = "QuizManager";

inline void logQuizContent(std::string message, std::string error = {}) {
    log::debug(kQuizContentLogSource, std::move(message), std::move(error));
}

}  // namespace trainer
