/*
 * Reads import cells as trimmed text, turns cell text into an int, and trims whole rows for the
 * header. Every helper trims through utf8::trimWhiteSpace.
 */
#include "domain/authoring/import_cells.h"

#include <algorithm>
#include <limits>

#include "domain/support/number_text.h"
#include "domain/support/utf8.h"

namespace trainer {
namespace {

std::string trimmedText(const CsvCell& cell) {
    return std::string(utf8::trimWhiteSpace(csvCellText(cell)));
}

}  // namespace

std::string trimmedCell(const CsvRow& row, const ContentCsvHeader& header, std::string_view name) {
    return trimmedText(requireCell(row, header, name));
}

std::optional<int> importInteger(std::string_view text) {
    const std::optional<Number> number = parseNumberText(text);
    const auto* integer = number ? std::get_if<std::int64_t>(&*number) : nullptr;
    // Only the int64 alternative of the parsed number counts, and it must fit in int. For example,
    // "0x80000000" parses to 2147483648, which is above int's maximum, so the result is none.
    if (!integer || *integer < std::numeric_limits<int>::min() ||
        *integer > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*integer);
}

bool isBlankRow(const CsvRow& row) {
    // A row with no cells is blank too, since all_of over an empty range is true.
    return std::all_of(row.begin(), row.end(),
                       [](const CsvCell& cell) { return trimmedText(cell).empty(); });
}

CsvRow trimmedRow(const CsvRow& row) {
    CsvRow trimmed;
    trimmed.reserve(row.size());
    for (const CsvCell& cell : row) {
        trimmed.emplace_back(trimmedText(cell));
    }
    return trimmed;
}

}  // namespace trainer
