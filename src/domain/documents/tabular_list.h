#pragma once

// The entries of a tabular list document: a CSV asset (rows ended by LF, every cell text) whose
// header row names the columns, "headline" and "description" among them in any position.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trainer {

class AssetLoader;

// One row: every column name with the row's cell in that column, trimmed ("" when the row is
// shorter than the header).
using ListEntry = std::map<std::string, std::string>;

class TabularListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The entries in file order. Header cells are trimmed and lower-cased, and a later column of the
// same name wins. Rows without cells, and rows whose headline and description are both empty,
// are skipped. No rows at all give no entries; a header without "headline" or "description"
// throws TabularListError.
std::vector<ListEntry> parseTabularList(std::string_view text);

// The entries of the list at the asset path, read through the loader. Any failure, a path
// outside the assets folder among them, throws TabularListError "Failed to load or parse CSV
// file: Exception: " + the cause. Logs what it does.
std::vector<ListEntry> loadTabularList(const AssetLoader& loader, const std::string& path);

}  // namespace trainer
