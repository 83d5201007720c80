#pragma once

// The glossary of a quiz as flashcards: a CSV asset (rows ended by LF) with the columns
// "headline", "description" and "category" and optionally "use_in_flashcards", found by their
// trimmed, lower-cased header cells.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "domain/content/asset_loader.h"
#include "domain/content/flashcard.h"

namespace trainer {

class GlossaryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The path with its language segment, the last "-xx-" (two letters a to z) of the file name,
// turned into "-en-"; the path unchanged when its file name has none.
std::string englishGlossaryPath(std::string_view path);

// The cards of the text in file order. Rows whose cells are all blank are skipped, and so is
// every row whose "use_in_flashcards" cell (when that column exists) is not "Y" in any case and
// with any blanks around it. Throws GlossaryError "Required columns missing in glossary CSV", or
// for a row that lacks a cell of a needed column.
std::vector<Flashcard> parseGlossary(std::string_view text);

// The cards of the glossary at the asset path, else of its English fallback. Throws GlossaryError
// "Could not load flashcard content" when the path has no text and no other English path, "Could
// not load English fallback flashcard content" when that has none either, or parseGlossary's
// error; a path outside the assets folder throws GlossaryError "Not an asset path: " + path.
// Logs what it does, and "Error loading flashcards" with any failure.
std::vector<Flashcard> loadGlossary(const AssetLoader& loader, const std::string& path);

}  // namespace trainer
