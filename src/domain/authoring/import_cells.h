#pragma once

// How the import reads the cells of a row: trimmed of Unicode white space, and integers written
// in decimal or, after "0x", in hexadecimal.

#include <optional>
#include <string>
#include <string_view>

#include "domain/content/content_csv.h"
#include "domain/support/csv.h"

namespace trainer {

// The row's cell in the named column, trimmed. Throws ContentCsvError when the header lacks the
// column or the row is too short to hold it.
std::string trimmedCell(const CsvRow& row, const ContentCsvHeader& header, std::string_view name);

// The integer that the whole text spells as an optional sign and decimal digits, or "0x" and
// hexadecimal digits, when it lies within the range of int; none for any other text.
std::optional<int> importInteger(std::string_view text);

// True for a row without cells or whose every cell is empty or white space.
bool isBlankRow(const CsvRow& row);

// The row with every cell trimmed, for the header.
CsvRow trimmedRow(const CsvRow& row);

}  // namespace trainer
