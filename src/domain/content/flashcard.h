#pragma once

// One glossary card shown on the flashcard pages. Cards are read from a glossary and never
// stored, so there is no reader from JSON.

#include <string>

#include "domain/support/json_value.h"

namespace trainer {

struct Flashcard {
    std::string term{};
    std::string definition{};
    std::string category{};

    bool operator==(const Flashcard&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer
