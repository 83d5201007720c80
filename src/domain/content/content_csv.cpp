/*
 * Implements the content CSV helpers: ContentCsvHeader maps header names to column indexes,
 * findCell and requireCell pick a row's cell through that map, and the number and text helpers
 * convert cells, throwing ContentCsvError where a value is required. RunTogetherCheck gathers the
 * reasons rows were not read one by one into UnreadRows, and csvRowText and LazyRowText render
 * rows for log lines.
 */
#include "domain/content/content_csv.h"

#include <algorithm>
#include <limits>

#include "domain/support/ascii_text.h"
#include "domain/support/number_text.h"
#include "domain/support/text_form.h"

namespace trainer {

ContentCsvHeader::ContentCsvHeader(const CsvRow& header) {
    for (std::size_t i = 0; i < header.size(); ++i) {
        // Names are trimmed and upper-cased, so " id " and "ID" both become ID; a repeated name is
        // overwritten by the later column's index.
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
    return findCell(row, NamedColumn(header, name));
}

const CsvCell* findCell(const CsvRow& row, const NamedColumn& column) {
    // A row shorter than the header gives null rather than an out-of-range access.
    return column.index && *column.index < row.size() ? &row[*column.index] : nullptr;
}

const CsvCell& requireCell(const CsvRow& row, const ContentCsvHeader& header,
                           std::string_view name) {
    return requireCell(row, NamedColumn(header, name));
}

const CsvCell& requireCell(const CsvRow& row, const NamedColumn& column) {
    // The two errors tell a column missing from the header apart from a row that is too short.
    if (!column.index) {
        throw ContentCsvError("Missing column " + std::string(column.name));
    }
    const CsvCell* cell = findCell(row, column);
    if (!cell) {
        throw ContentCsvError("The row has no cell for column " + std::string(column.name));
    }
    return *cell;
}

std::optional<int> wholeNumber(std::string_view text) {
    const auto number = parseDecimalInteger(text);
    // The parsed value is checked against int's range before narrowing, so a number that parses
    // but lies outside int gives none instead of wrapping.
    if (!number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<int> wholeNumberOf(const CsvCell& cell) {
    // An integer cell's text form is its decimal digits; no need to write and read them.
    if (const auto* integer = std::get_if<std::int64_t>(&cell)) {
        if (*integer < std::numeric_limits<int>::min() ||
            *integer > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(*integer);
    }
    return wholeNumber(csvCellText(cell));
}

std::string trimmedCellText(const CsvCell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) {
        return std::string(trimmed(*text));
    }
    return std::string(trimmed(csvCellText(cell)));
}

std::string requiredText(const CsvRow& row, const ContentCsvHeader& header, std::string_view name) {
    return csvCellText(requireCell(row, header, name));
}

int requiredInteger(const CsvRow& row, const ContentCsvHeader& header, std::string_view name) {
    const CsvCell& cell = requireCell(row, header, name);
    const auto number = wholeNumberOf(cell);
    if (!number) {
        throw ContentCsvError("Not a whole number in column " + std::string(name) + ": \"" +
                              csvCellText(cell) + "\"");
    }
    return *number;
}

bool isTrueCell(const CsvCell& cell) {
    // Not trimmed: "TRUE" and "True" count, " true" does not.
    return toLowerAscii(csvCellText(cell)) == "true";
}

std::string UnreadRows::text() const {
    std::string joined;
    for (const std::string& reason : m_reasons) {
        // Two reasons "a" and "b" give "a; b"; no reasons give an empty text.
        joined += (joined.empty() ? "" : "; ") + reason;
    }
    return joined;
}

void RunTogetherCheck::see(const CsvRow& row) {
    // Only the first row is taken as the header; each later row can only set the
    // longer-than-header flag, which stays set once true.
    if (m_sawHeader) {
        m_rowLongerThanHeader = m_rowLongerThanHeader || row.size() > m_headerSize;
        return;
    }
    m_sawHeader = true;
    m_headerSize = row.size();
    // A header cell that still holds CR or LF after trimming is taken as the sign that rows ending
    // in LF alone were read as one.
    m_headerHoldsALineBreak = std::any_of(row.begin(), row.end(), [](const CsvCell& cell) {
        return trimmed(csvCellText(cell)).find_first_of("\r\n") != std::string_view::npos;
    });
}

void RunTogetherCheck::note(bool endsInsideQuotes, UnreadRows* unread) const {
    if (!unread || !m_sawHeader) {
        return;
    }
    // Else-if: at most one of the two row reasons is noted, the line-break one taking precedence;
    // the open-quote reason is noted on its own.
    if (m_headerHoldsALineBreak) {
        unread->note("rows that end in LF alone run together");
    } else if (m_rowLongerThanHeader) {
        unread->note("a row holds more cells than the header");
    }
    if (endsInsideQuotes) {
        unread->note("a quote that never closes runs to the end of the file");
    }
}

void noteRowsRunTogether(const ParsedCsv& parsed, UnreadRows* unread) {
    RunTogetherCheck check;
    for (const CsvRow& row : parsed.rows) {
        check.see(row);
    }
    check.note(parsed.endsInsideQuotes, unread);
}

std::string csvRowText(const CsvRow& row) {
    std::vector<std::string> cells;
    cells.reserve(row.size());
    for (const CsvCell& cell : row) {
        cells.push_back(csvCellText(cell));
    }
    return valueText(cells);
}

const std::string& LazyRowText::text() const {
    // Built on the first call and kept in the mutable field, so later calls return the same
    // string; m_row must outlive this object.
    if (!m_text) {
        m_text = csvRowText(m_row);
    }
    return *m_text;
}

}  // namespace trainer
