#pragma once

// The flashcards of a glossary asset path, read through the shared AssetLoader once per path and
// kept for the life of the process; failed with the reading error when it cannot be read.

#include <string>
#include <vector>

#include "domain/content/flashcard.h"
#include "state/provider.h"

namespace trainer {

extern const Provider<std::vector<Flashcard>, std::string> flashcardsProvider;

}  // namespace trainer
