#include "content/content_csv.h"

#include <algorithm>
#include <limits>

#include "support/ascii_text.h"
#include "support/number_text.h"
#include "support/text_form.h"

namespace trainer {

ContentCsvHeader::ContentCsvHeader(const CsvRow& header) {
    for (std::size_t i = 0; i < header.size(); ++i) {
        m_columns[toUpperAscii(trimmed(csvCellText(header[i])))] = i;
    }
}

std::optional<std::size_t> ContentCsvHeader::find(std::string_view name) const {
    const auto column = m_columns.find(std::string(name));
    if (column == m_columns.end()) {
        return std::nullopt;
    }
    return column->second;
}

const CsvCell* findCell(const CsvRow& row, const ContentCsvHeader& header, std::string_view name) {
    const auto column = header.find(name);
    return column && *column < row.size() ? &row[*column] : nullptr;
}

const CsvCell& requireCell(const CsvRow& row, const ContentCsvHeader& header,
                           std::string_view name) {
    if (!header.find(name)) {
        throw ContentCsvError("Missing column " + std::string(name));
    }
    const CsvCell* cell = findCell(row, header, name);
    if (!cell) {
        throw ContentCsvError("The row has no cell for column " + std::string(name));
    }
    return *cell;
}

std::optional<int> wholeNumber(std::string_view text) {
    const auto number = parseDecimalInteger(text);
    if (!number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::string requiredText(const CsvRow& row, const ContentCsvHeader& header, std::string_view name) {
    return csvCellText(requireCell(row, header, name));
}

int requiredInteger(const CsvRow& row, const ContentCsvHeader& header, std::string_view name) {
    const CsvCell& cell = requireCell(row, header, name);
    const auto number = wholeNumber(csvCellText(cell));
    if (!number) {
        throw ContentCsvError("Not a whole number in column " + std::string(name) + ": \"" +
                              csvCellText(cell) + "\"");
    }
    return *number;
}

bool isTrueCell(const CsvCell& cell) {
    return toLowerAscii(csvCellText(cell)) == "true";
}

std::string UnreadRows::text() const {
    std::string joined;
    for (const std::string& reason : m_reasons) {
        joined += (joined.empty() ? "" : "; ") + reason;
    }
    return joined;
}

void noteRowsRunTogether(const ParsedCsv& parsed, UnreadRows* unread) {
    if (!unread || parsed.rows.empty()) {
        return;
    }
    const CsvRow& header = parsed.rows.front();
    const bool headerHoldsALineBreak =
        std::any_of(header.begin(), header.end(), [](const CsvCell& cell) {
            return trimmed(csvCellText(cell)).find_first_of("\r\n") != std::string_view::npos;
        });
    const bool rowLongerThanHeader =
        std::any_of(parsed.rows.begin() + 1, parsed.rows.end(),
                    [&](const CsvRow& row) { return row.size() > header.size(); });
    if (headerHoldsALineBreak) {
        unread->note("rows that end in LF alone run together");
    } else if (rowLongerThanHeader) {
        unread->note("a row holds more cells than the header");
    }
    if (parsed.endsInsideQuotes) {
        unread->note("a quote that never closes runs to the end of the file");
    }
}

std::string csvRowText(const CsvRow& row) {
    std::vector<std::string> cells;
    cells.reserve(row.size());
    for (const CsvCell& cell : row) {
        cells.push_back(csvCellText(cell));
    }
    return valueText(cells);
}

}  // namespace trainer
