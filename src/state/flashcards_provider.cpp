/*
 * Declares the kept flashcardsProvider family: each glossary path is loaded once with loadGlossary
 * through AssetLoader's shared instance, and a thrown error becomes the entry's error state.
 */
#include "state/flashcards_provider.h"

#include "domain/content/asset_loader.h"
#include "domain/content/glossary.h"
#include "state/state_container.h"

namespace trainer {

const Provider<std::vector<Flashcard>, std::string> flashcardsProvider{
    "flashcardsProvider",
    [](Ref&, const std::string& path) { return loadGlossary(AssetLoader::instance(), path); },
    {.kept = true}};

}  // namespace trainer
