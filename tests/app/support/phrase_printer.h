#pragma once

// How a phrase shows in a failed test's message: its key and arguments.

#include <ostream>

#include "app/shell/localisation.h"

namespace trainer {

inline void PrintTo(const Phrase& phrase, std::ostream* out) {
    *out << phrase.key.toStdString() << "(" << phrase.arguments.join(", ").toStdString() << ")";
}

}  // namespace trainer
