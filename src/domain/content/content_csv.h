#pragma once

// Reading the quiz content CSV files: the header row that finds columns by name, the cells of a
// data row by column, and the text form of a row for log lines.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "domain/content/quiz_content_log.h"
#include "domain/support/csv.h"

namespace trainer {

// A content file or row that cannot be read.
class ContentCsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Columns by name: each header cell trimmed and upper-cased; of two columns with one name the
// later counts.
class ContentCsvHeader {
public:
    explicit ContentCsvHeader(const CsvRow& header);

    std::optional<std::size_t> find(std::string_view name) const;
    const std::unordered_map<std::string, std::size_t>& columns() const { return m_columns; }

private:
    std::unordered_map<std::string, std::size_t> m_columns;
};

// A column of the header by name, looked up once for all the rows of a large file.
struct NamedColumn {
    std::string_view name;
    std::optional<std::size_t> index;  // none when the header lacks the column

    NamedColumn(const ContentCsvHeader& header, std::string_view columnName)
        : name(columnName), index(header.find(columnName)) {}
};

// The row's cell in the named column; none when the header lacks the column or the row is
// shorter.
const CsvCell* findCell(const CsvRow& row, const ContentCsvHeader& header, std::string_view name);
const CsvCell* findCell(const CsvRow& row, const NamedColumn& column);
// As findCell; throws ContentCsvError instead of giving none.
const CsvCell& requireCell(const CsvRow& row, const ContentCsvHeader& header,
                           std::string_view name);
const CsvCell& requireCell(const CsvRow& row, const NamedColumn& column);

// The number when the text is a whole decimal number within the range of int.
std::optional<int> wholeNumber(std::string_view text);
// The same for the cell's text form (csvCellText).
std::optional<int> wholeNumberOf(const CsvCell& cell);
// The required cell as text, or as a whole number (else ContentCsvError).
std::string requiredText(const CsvRow& row, const ContentCsvHeader& header, std::string_view name);
int requiredInteger(const CsvRow& row, const ContentCsvHeader& header, std::string_view name);
// The cell's text form without leading and trailing blanks.
std::string trimmedCellText(const CsvCell& cell);
// True when the cell reads "true" in any case.
bool isTrueCell(const CsvCell& cell);

// "[cell, cell, ...]", each cell in its text form.
std::string csvRowText(const CsvRow& row);

// The text form of a row (csvRowText), made when first asked for: only log lines about a row
// need it, and most rows give none.
class LazyRowText {
public:
    explicit LazyRowText(const CsvRow& row) : m_row(row) {}
    const std::string& text() const;

private:
    const CsvRow& m_row;
    mutable std::optional<std::string> m_text;
};

// Why a content file held rows that did not become records; none noted when every row did. A
// save keeps such a file aside before it writes over it, so those rows are not lost.
class UnreadRows {
public:
    void note(std::string reason) { m_reasons.push_back(std::move(reason)); }
    bool any() const { return !m_reasons.empty(); }
    // The reasons joined by "; ".
    std::string text() const;

private:
    std::vector<std::string> m_reasons;
};

// Watches the rows of a file go by, the header first, for rows that the file does not hold one
// by one: rows that end in LF alone (the header then holds a line break), rows run together (one
// longer than the header), and a quote that never closes.
class RunTogetherCheck {
public:
    void see(const CsvRow& row);
    // Notes what it saw; nothing to note into when unread is null.
    void note(bool endsInsideQuotes, UnreadRows* unread) const;

private:
    bool m_sawHeader = false;
    std::size_t m_headerSize = 0;
    bool m_headerHoldsALineBreak = false;
    bool m_rowLongerThanHeader = false;
};

// RunTogetherCheck over a whole table.
void noteRowsRunTogether(const ParsedCsv& parsed, UnreadRows* unread);

// Every data row of a file in which one bad row fails the whole file. Logs "Parsing <plural>
// with <n> rows", and for a failing row "Error parsing <singular> row: <row>" before passing the
// error on. A file without a header row fails. Rows that the table does not hold one by one are
// noted in unread (noteRowsRunTogether).
template <typename Convert>
auto readEveryRow(std::string_view text, std::string_view plural, std::string_view singular,
                  Convert convert, UnreadRows* unread) {
    const ParsedCsv parsed = parseCsvChecked(text, kContentCsv);
    noteRowsRunTogether(parsed, unread);
    const CsvTable& table = parsed.rows;
    logQuizContent("Parsing " + std::string(plural) + " with " + std::to_string(table.size()) +
                   " rows");
    if (table.empty()) {
        throw ContentCsvError("The " + std::string(plural) + " file has no header row");
    }
    const ContentCsvHeader header(table.front());
    std::vector<decltype(convert(table.front(), header))> records;
    for (std::size_t i = 1; i < table.size(); ++i) {
        try {
            records.push_back(convert(table[i], header));
        } catch (const std::exception& error) {
            logQuizContent(
                "Error parsing " + std::string(singular) + " row: " + csvRowText(table[i]),
                error.what());
            throw;
        }
    }
    return records;
}

}  // namespace trainer
