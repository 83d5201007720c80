// The CSV tokenizer in every dialect, at every separator it is given: whatever it reads, the
// writer stores so that the content reader reads the same cells back, texts that look like
// numbers included.

#include <optional>
#include <string>
#include <variant>

#include "domain/support/csv.h"
#include "domain/support/utf8.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/property.h"

namespace trainer::fuzz {
namespace {

// The writer cannot tell a row without cells from a row of one empty cell, and an empty last row
// leaves no trace: both are the same empty line.
bool isEmptyLine(const CsvRow& row) {
    return row.empty() || (row.size() == 1 && row.front() == CsvCell(std::string()));
}

CsvTable asLines(CsvTable table) {
    for (CsvRow& row : table) {
        if (isEmptyLine(row)) {
            row.clear();
        }
    }
    while (!table.empty() && table.back().empty()) {
        table.pop_back();
    }
    return table;
}

void checkDialect(std::string_view input, const CsvDialect& dialect) {
    const CsvTable table = parseCsv(input, dialect);
    for (const CsvRow& row : table) {
        for (const CsvCell& cell : row) {
            if (const auto* text = std::get_if<std::string>(&cell)) {
                require(utf8::isValid(*text), "every text cell is UTF-8");
            } else {
                require(dialect.convertNumbers, "numbers only where the dialect converts them");
            }
        }
    }
    const std::optional<CsvRow> first = firstCsvRow(input, dialect);
    require(first.has_value() != table.empty() && (!first || *first == table.front()),
            "the first row read alone is the first row of the whole read");
    const std::string written = writeCsv(table);
    require(asLines(parseCsv(written, kContentCsv)) == asLines(table),
            "the content reader reads back what the writer wrote", written);
}

}  // namespace

void checkCsvRoundTrip(std::string_view input) {
    for (const CsvRowEnd rowEnd : {CsvRowEnd::CrLf, CsvRowEnd::Lf, CsvRowEnd::CrLfLfOrCr}) {
        for (const bool convertNumbers : {true, false}) {
            for (const CsvInputDecoding decoding :
                 {CsvInputDecoding::Utf8, CsvInputDecoding::Utf8OrWindows1252}) {
                for (const char separator : {',', ';', '\t'}) {
                    checkDialect(input, CsvDialect{rowEnd, convertNumbers, decoding, separator});
                }
            }
        }
    }
}

}  // namespace trainer::fuzz
