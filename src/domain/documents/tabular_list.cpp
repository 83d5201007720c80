/*
 * Parses CSV list assets into entries keyed by column name. The first row is the header, whose
 * trimmed, lower-cased names map to column positions, and every later row becomes a map over those
 * names. loadTabularList checks the path and fetches the text through the loader before parsing,
 * and turns any failure into one wrapped TabularListError.
 */
#include "domain/documents/tabular_list.h"

#include <algorithm>
#include <exception>

#include "domain/content/asset_folder.h"
#include "domain/content/asset_loader.h"
#include "domain/support/ascii_text.h"
#include "domain/support/csv.h"
#include "domain/support/log.h"
#include "domain/support/text_form.h"

namespace trainer {
namespace {

void logLine(const std::string& message, std::string error = {}) {
    log::write({{}, "csvListProvider: " + message, std::move(error), 0});
}

// A row shorter than the header gives "" for the missing columns instead of reading past its end.
std::string cellAt(const CsvRow& row, std::size_t column) {
    return column < row.size() ? std::string(trimmed(csvCellText(row[column]))) : std::string();
}

// Each column name with its position; a later column of the same name replaces an earlier one.
std::map<std::string, std::size_t> columnsOf(const CsvRow& header) {
    std::vector<std::string> names;
    for (const CsvCell& cell : header) {
        names.push_back(toLowerAscii(trimmed(csvCellText(cell))));
    }
    logLine("Headers found: " + valueText(names));
    std::map<std::string, std::size_t> columns;
    for (std::size_t column = 0; column < names.size(); ++column) {
        // Example: a header of " Headline", "Description", "headline" maps "headline" to 2 and
        // "description" to 1, because the later assignment overwrites the earlier one.
        columns[names[column]] = column;
    }
    // The check runs after the map is built, so a repeated required column still passes; the log
    // shows the names as they were read.
    if (!columns.contains("headline") || !columns.contains("description")) {
        logLine("Missing required columns. Headers: " + valueText(names));
        throw TabularListError("CSV must contain 'headline' and 'description' columns.");
    }
    return columns;
}

}  // namespace

std::vector<ListEntry> parseTabularList(std::string_view text) {
    const CsvTable table = parseCsv(text, kTabularListCsv);
    if (table.empty()) {
        logLine("CSV has no rows after parsing.");
        return {};
    }
    const std::map<std::string, std::size_t> columns = columnsOf(table.front());
    std::vector<ListEntry> entries;
    // Starts after the header, so the header row never becomes an entry.
    for (auto row = table.begin() + 1; row != table.end(); ++row) {
        if (row->empty()) {
            continue;
        }
        ListEntry entry;
        // Every entry gets every header name, even names the row has no cell for, so all entries
        // share the same keys.
        for (const auto& [name, column] : columns) {
            entry[name] = cellAt(*row, column);
        }
        // Indexing cannot add keys here, because columnsOf has already ensured both columns exist.
        if (entry["headline"].empty() && entry["description"].empty()) {
            continue;
        }
        entries.push_back(std::move(entry));
    }
    logLine("Successfully parsed " + std::to_string(entries.size()) + " rows.");
    return entries;
}

std::vector<ListEntry> loadTabularList(const AssetLoader& loader, const std::string& path) {
    logLine("Loading CSV from path: " + path);
    // The path check and missing content are inside the try, so they come out wrapped too. A
    // TabularListError from parsing is wrapped again, e.g. "Failed to load or parse CSV file:
    // Exception: CSV must contain 'headline' and 'description' columns."
    try {
        if (!isAssetPath(path)) {
            throw TabularListError("Not an asset path: " + path);
        }
        const std::optional<std::string> text = loader.loadAssetContent(path);
        if (!text) {
            throw TabularListError("Could not load CSV content");
        }
        return parseTabularList(*text);
    } catch (const std::exception& error) {
        logLine("Error loading/parsing CSV: " + std::string(error.what()), error.what());
        // The cause in its text form, as a page shows an error the system raised.
        throw TabularListError("Failed to load or parse CSV file: Exception: " +
                               std::string(error.what()));
    }
}

}  // namespace trainer
