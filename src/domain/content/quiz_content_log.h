#pragma once

// The debug log lines of quiz content loading, all under the source name "QuizManager".

#include <string>

#include "support/log.h"

namespace trainer {

inline void logQuizContent(std::string message, std::string error = {}) {
    log::debug("QuizManager", std::move(message), std::move(error));
}

}  // namespace trainer
