/*
 * Loads glossary CSV text from the assets and turns its rows into flashcards. loadGlossary first
 * checks that the path is an asset path. loadText then reads it or, failing that, the English
 * variant that englishGlossaryPath derives. parseGlossary finds the columns by lower-cased header
 * name and builds one card per usable row. Each step logs to the flashcardsProvider debug source,
 * and loadGlossary logs any failure once more and rethrows it.
 */
#include "domain/content/glossary.h"

#include <algorithm>

#include "domain/content/asset_folder.h"
#include "domain/content/content_csv.h"
#include "domain/support/ascii_text.h"
#include "domain/support/csv.h"
#include "domain/support/log.h"
#include "domain/support/text_form.h"
#include "domain/support/utf8.h"

namespace trainer {
namespace {

constexpr const char* kLogSource = "flashcardsProvider";

void logLine(std::string message, std::string error = {}) {
    log::debug(kLogSource, std::move(message), std::move(error));
}

bool isLowerLetter(char c) {
    return c >= 'a' && c <= 'z';
}

bool isBlankRow(const CsvRow& row) {
    // A row whose cells are all blank after trimming, or one with no cells at all, counts as
    // blank.
    return std::all_of(row.begin(), row.end(),
                       [](const CsvCell& cell) { return trimmedCellText(cell).empty(); });
}

// The position of the column, or -1.
int columnOf(const std::vector<std::string>& headers, std::string_view name) {
    // When a header name appears twice, the first column wins.
    const auto found = std::find(headers.begin(), headers.end(), name);
    return found == headers.end() ? -1 : static_cast<int>(found - headers.begin());
}

struct GlossaryColumns {
    int headline;
    int description;
    int category;
    int useInFlashcards;  // -1: every row is a card
};

GlossaryColumns findColumns(const CsvRow& header) {
    std::vector<std::string> headers;
    for (const CsvCell& cell : header) {
        // Header matching ignores case and surrounding spaces: " Headline " matches "headline".
        headers.push_back(toLowerAscii(trimmedCellText(cell)));
    }
    logLine("CSV Headers: " + valueText(headers));
    const GlossaryColumns columns{columnOf(headers, "headline"), columnOf(headers, "description"),
                                  columnOf(headers, "category"),
                                  columnOf(headers, "use_in_flashcards")};
    logLine("Column indices - headline: " + std::to_string(columns.headline) +
            ", description: " + std::to_string(columns.description) +
            ", category: " + std::to_string(columns.category) +
            ", use_in_flashcards: " + std::to_string(columns.useInFlashcards));
    // use_in_flashcards is the only optional column.
    if (columns.headline < 0 || columns.description < 0 || columns.category < 0) {
        throw GlossaryError("Required columns missing in glossary CSV");
    }
    return columns;
}

std::string cellOf(const CsvRow& row, int column, std::size_t rowNumber) {
    // column is never negative here: required columns were checked, and the optional one is read
    // only when found. A row too short for the column throws rather than giving an empty cell.
    if (static_cast<std::size_t>(column) >= row.size()) {
        throw GlossaryError("Row " + std::to_string(rowNumber) + " has no cell in column " +
                            std::to_string(column));
    }
    return trimmedCellText(row[static_cast<std::size_t>(column)]);
}

void logCards(const std::vector<Flashcard>& cards) {
    logLine("Loaded " + std::to_string(cards.size()) + " flashcards");
    if (cards.empty()) {
        return;
    }
    logLine("First flashcard: " + cards.front().term + " - " + cards.front().category);
    std::vector<std::string> categories;
    for (const Flashcard& card : cards) {
        // Keeps categories in order of first appearance, each once.
        if (std::find(categories.begin(), categories.end(), card.category) == categories.end()) {
            categories.push_back(card.category);
        }
    }
    logLine("Categories found: " + valueText(categories));
}

std::string loadText(const AssetLoader& loader, const std::string& path) {
    if (auto text = loader.loadAssetContent(path)) {
        // The length is counted in UTF-16 code units, not bytes.
        logLine("Successfully loaded localized CSV string, length: " +
                std::to_string(utf8::utf16Length(*text)));
        return std::move(*text);
    }
    const std::string english = englishGlossaryPath(path);
    // When the name has no "-xx-" part, or is already English, there is nothing else to try.
    if (english == path) {
        throw GlossaryError("Could not load flashcard content");
    }
    logLine("Localized version not found, trying English fallback: " + english);
    auto text = loader.loadAssetContent(english);
    if (!text) {
        throw GlossaryError("Could not load English fallback flashcard content");
    }
    logLine("Successfully loaded English fallback CSV string, length: " +
            std::to_string(utf8::utf16Length(*text)));
    return std::move(*text);
}

}  // namespace

std::string englishGlossaryPath(std::string_view path) {
    // Only the file name is searched, so a "-de-" in a folder name is never replaced.
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    // Scanning back from the end finds the last "-xx-" with two lower-case letters:
    // "glossary-de-v2.csv" gives "glossary-en-v2.csv", while "-DE-" is not matched.
    for (std::size_t end = path.size(); end >= nameStart + 4; --end) {
        const std::size_t at = end - 4;
        if (path[at] == '-' && isLowerLetter(path[at + 1]) && isLowerLetter(path[at + 2]) &&
            path[at + 3] == '-') {
            return std::string(path.substr(0, at)) + "-en-" + std::string(path.substr(end));
        }
    }
    return std::string(path);
}

std::vector<Flashcard> parseGlossary(std::string_view text) {
    const CsvTable table = parseCsv(text, kGlossaryCsv);
    logLine("Parsed CSV into " + std::to_string(table.size()) + " rows");
    // An empty text gives no cards rather than an error; a header-only table also gives none,
    // through the loop below.
    if (table.empty()) {
        logLine("Glossary CSV has no rows");
        return {};
    }
    const GlossaryColumns columns = findColumns(table.front());
    std::vector<Flashcard> cards;
    // Row 0 is the header, so the numbers in messages are table indices and the first data row is
    // row 1.
    for (std::size_t number = 1; number < table.size(); ++number) {
        const CsvRow& row = table[number];
        if (isBlankRow(row)) {
            continue;
        }
        // With the column present, only "Y" or "y" after trimming makes a card; an empty cell
        // skips the row.
        if (columns.useInFlashcards >= 0 &&
            toUpperAscii(cellOf(row, columns.useInFlashcards, number)) != "Y") {
            logLine("Skipping row " + std::to_string(number) + ": use_in_flashcards is not Y");
            continue;
        }
        // A row too short for any of the three columns throws, failing the whole glossary.
        cards.push_back({cellOf(row, columns.headline, number),
                         cellOf(row, columns.description, number),
                         cellOf(row, columns.category, number)});
    }
    logCards(cards);
    return cards;
}

std::vector<Flashcard> loadGlossary(const AssetLoader& loader, const std::string& path) {
    try {
        logLine("Loading flashcards from: " + path);
        // The path may come from a navigation: nothing outside the assets folder is read.
        if (!isAssetPath(path)) {
            throw GlossaryError("Not an asset path: " + path);
        }
        return parseGlossary(loadText(loader, path));
    } catch (const std::exception& error) {
        logLine("Error loading flashcards", error.what());
        throw;
    }
}

}  // namespace trainer
