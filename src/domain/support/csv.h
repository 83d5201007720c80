#pragma once

// The one CSV reader and writer of the program. Fields are separated by "," (in reading, by the
// dialect's separator) and may be enclosed in double quotes, inside which "" stands for one
// double quote. A dialect chooses the separator, the row end, whether unquoted numeric cells
// become numbers, and how the input bytes are decoded.
//
// Reading is tolerant: a double quote inside an unquoted field is kept as a character, text after
// a closing quote is appended to the field, and an unclosed quote runs to the end of the input.
// An empty line gives a row without cells, except that an empty last line adds no row; so does
// an empty input (no rows at all).
//
// Row ends are exact. Under the CR LF dialect only CR LF ends a row: a lone LF or CR is an
// ordinary character of its cell, so a file written with LF alone reads as one single row whose
// cells hold the line feeds. Under the LF dialect a CR before the LF stays in the last cell.
// Under the dialect of any row end, CR LF, LF and a CR alone each end a row.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trainer {

enum class CsvRowEnd { CrLf, Lf, CrLfLfOrCr };

enum class CsvInputDecoding {
    Utf8,  // malformed sequences become U+FFFD
    // Valid UTF-8 as it is, without a leading byte-order mark; any other input one character
    // per byte in Windows-1252, as spreadsheet programs save "Western European" text.
    Utf8OrWindows1252,
};

struct CsvDialect {
    CsvRowEnd rowEnd = CsvRowEnd::CrLf;
    // An unquoted cell whose whole text is a number (see parseNumberText) reads as that number.
    bool convertNumbers = true;
    CsvInputDecoding decoding = CsvInputDecoding::Utf8;
    // Any character but a double quote, CR or LF.
    char separator = ',';
};

// The quiz content files, shipped and the user's own.
inline constexpr CsvDialect kContentCsv{CsvRowEnd::CrLf, true, CsvInputDecoding::Utf8};
inline constexpr CsvDialect kGlossaryCsv{CsvRowEnd::Lf, true, CsvInputDecoding::Utf8};
inline constexpr CsvDialect kTabularListCsv{CsvRowEnd::Lf, false, CsvInputDecoding::Utf8};
// Files that the user picks to import questions from: every cell is text, as written. The
// separator is the file's own, told by its header row.
inline constexpr CsvDialect kQuestionImportCsv{CsvRowEnd::CrLfLfOrCr, false,
                                               CsvInputDecoding::Utf8OrWindows1252};

// A cell: text (always UTF-8), or a number when the dialect converts numbers.
using CsvCell = std::variant<std::string, std::int64_t, double>;
using CsvRow = std::vector<CsvCell>;
using CsvTable = std::vector<CsvRow>;

CsvTable parseCsv(std::string_view input, const CsvDialect& dialect);

struct ParsedCsv {
    CsvTable rows;
    // The input ended inside a quoted field: a quote that never closes took every row after it.
    bool endsInsideQuotes = false;
};

// As parseCsv, also telling how the input ended.
ParsedCsv parseCsvChecked(std::string_view input, const CsvDialect& dialect);

// The first row of parseCsv (none for an empty input), read without the rows after it.
std::optional<CsvRow> firstCsvRow(std::string_view input, const CsvDialect& dialect);

// Receives each row as soon as it ends; it may take the row's cells away.
using CsvRowHandler = std::function<void(CsvRow&)>;

// The rows of parseCsv handed over one by one, so that a large file is never held as a whole
// table. True when the input ended inside a quoted field.
bool forEachCsvRow(std::string_view input, const CsvDialect& dialect, const CsvRowHandler& onRow);

// The rows of an input that comes in parts of any split, handed over as forEachCsvRow hands over
// those of the whole input, so that the input need never be held whole. Only for a dialect that
// decodes UTF-8: a part may end inside a sequence.
class CsvRowStream {
public:
    CsvRowStream(const CsvDialect& dialect, CsvRowHandler onRow);
    ~CsvRowStream();
    CsvRowStream(const CsvRowStream&) = delete;
    CsvRowStream& operator=(const CsvRowStream&) = delete;

    void feed(std::string_view part);
    // Hands over the last row; true when the input ended inside a quoted field.
    bool finish();

private:
    class Reader;
    friend bool forEachCsvRow(std::string_view, const CsvDialect&, const CsvRowHandler&);
    friend std::optional<CsvRow> firstCsvRow(std::string_view, const CsvDialect&);

    void readRepaired(std::string_view text);

    CsvDialect m_dialect;
    CsvRowHandler m_onRow;
    std::unique_ptr<Reader> m_reader;
    std::string m_pending;  // read, not yet parsed: the end of a part that the next one decides
};

bool isCsvNumber(const CsvCell& cell);

// The cell as text: a text cell unchanged, a number in its standard text form (numberText),
// so an unquoted 1.50 gives "1.5", 007 gives "7" and 0x1F gives "31".
std::string csvCellText(const CsvCell& cell);

// Cells joined by ",", rows joined by CR LF, no row end after the last row. A number cell is
// written in its standard text form. A text cell is quoted when it holds a comma, a double quote
// or CR LF (a lone CR or LF is written as it is), and also when it would otherwise read back as
// a number, so the text "007" stays "007"; double quotes inside are doubled.
std::string writeCsv(const CsvTable& rows);

}  // namespace trainer
