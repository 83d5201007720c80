#include "domain/support/csv.h"

#include <algorithm>
#include <array>

#include "domain/support/number_text.h"
#include "domain/support/utf8.h"

namespace trainer {
namespace {

// The characters that may end an unquoted field or the row, or open a quote.
std::array<bool, 256> mayEndFieldUnder(const CsvDialect& dialect) {
    std::array<bool, 256> table{};
    for (const char c : {dialect.separator, '"', '\r', '\n'}) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}

}  // namespace

// Reads the input text by text; a field or row that one text leaves open, the next continues.
// A text must not end where the next character would decide what its last one means: in a
// double quote inside quotes, or in a CR that may begin a CR LF.
class CsvRowStream::Reader {
public:
    Reader(const CsvDialect& dialect, const CsvRowHandler& onRow)
        : m_dialect(dialect), m_onRow(onRow), m_mayEndField(mayEndFieldUnder(dialect)) {}

    // Reads the text; with firstRowOnly, only up to the end of the first row.
    void read(std::string_view text, bool firstRowOnly = false) {
        m_text = text;
        m_position = 0;
        while (m_position < m_text.size() && !(firstRowOnly && m_rowsEnded > 0)) {
            step();
        }
    }

    // True when the input ends inside a quoted field.
    bool finish() {
        const bool endsInsideQuotes = m_inQuotes;
        if (m_rowStarted) {
            endRow();
        }
        return endsInsideQuotes;
    }

private:
    void step() {
        const char c = m_text[m_position];
        if (m_inQuotes) {
            readQuoted(c);
            return;
        }
        if (const std::size_t rowEnd = rowEndLength(); rowEnd > 0) {
            endRow();
            m_position += rowEnd;
            return;
        }
        m_rowStarted = true;
        if (c == m_dialect.separator) {
            endField();
        } else if (c == '"' && m_field.empty() && !m_quoted) {
            m_inQuotes = true;
            m_quoted = true;
        } else {
            appendOrdinaryRun();
            return;
        }
        ++m_position;
    }

    void readQuoted(char c) {
        if (c == '"') {
            if (m_position + 1 < m_text.size() && m_text[m_position + 1] == '"') {
                m_field += '"';
                m_position += 2;
                return;
            }
            m_inQuotes = false;
        } else {
            appendRunTo(std::min(m_text.find('"', m_position + 1), m_text.size()));
            return;
        }
        ++m_position;
    }

    // The character at the position and those after it up to the next that may end the field
    // or the row, appended in one step.
    void appendOrdinaryRun() {
        std::size_t end = m_position + 1;
        while (end < m_text.size() && !m_mayEndField[static_cast<unsigned char>(m_text[end])]) {
            ++end;
        }
        appendRunTo(end);
    }

    void appendRunTo(std::size_t end) {
        m_field.append(m_text.substr(m_position, end - m_position));
        m_position = end;
    }

    std::size_t rowEndLength() const {
        const char c = m_text[m_position];
        if (m_dialect.rowEnd != CsvRowEnd::CrLf && c == '\n') {
            return 1;
        }
        if (m_dialect.rowEnd == CsvRowEnd::Lf || c != '\r') {
            return 0;
        }
        const bool crLf = m_position + 1 < m_text.size() && m_text[m_position + 1] == '\n';
        if (crLf) {
            return 2;
        }
        return m_dialect.rowEnd == CsvRowEnd::CrLfLfOrCr ? 1 : 0;
    }

    void endField() {
        std::optional<Number> number;
        if (m_dialect.convertNumbers && !m_quoted) {
            number = parseNumberText(m_field);
        }
        CsvCell& cell = nextCell();
        if (number) {
            std::visit([&cell](auto value) { cell = value; }, *number);
        } else if (auto* text = std::get_if<std::string>(&cell)) {
            text->assign(m_field);
        } else {
            cell = std::move(m_field);
        }
        m_field.clear();
        m_quoted = false;
    }

    // The cells of a row that the handler left in place serve the next row, so rows of the same
    // shape cost no allocations.
    CsvCell& nextCell() {
        if (m_cells == m_row.size()) {
            m_row.emplace_back();
        }
        return m_row[m_cells++];
    }

    void endRow() {
        if (m_rowStarted) {
            endField();
        }
        m_row.resize(m_cells);
        m_onRow(m_row);
        m_cells = 0;
        m_rowStarted = false;
        ++m_rowsEnded;
    }

    std::string_view m_text;
    const CsvDialect& m_dialect;
    const CsvRowHandler& m_onRow;
    const std::array<bool, 256> m_mayEndField;
    std::size_t m_position = 0;
    std::size_t m_rowsEnded = 0;
    CsvRow m_row;
    std::size_t m_cells = 0;  // of m_row, those of the current row
    std::string m_field;
    bool m_rowStarted = false;  // the current line has at least one character
    bool m_inQuotes = false;
    bool m_quoted = false;  // the current field began with a double quote
};

namespace {

bool needsQuotes(std::string_view field) {
    return field.find_first_of(",\"") != std::string_view::npos ||
           field.find("\r\n") != std::string_view::npos || parseNumberText(field).has_value();
}

void appendField(std::string& out, const CsvCell& cell) {
    const auto* text = std::get_if<std::string>(&cell);
    if (!text) {
        out += csvCellText(cell);
        return;
    }
    const std::string_view field = *text;
    if (!needsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

// Input that is not UTF-8 as UTF-8 text.
std::string decodedMalformed(std::string_view input, CsvInputDecoding decoding) {
    return decoding == CsvInputDecoding::Utf8 ? utf8::sanitize(input)
                                              : utf8::windows1252ToUtf8(input);
}

// The input as UTF-8 text: the input itself where it is that text already, else its decoded
// form, kept in `decoded`.
std::string_view decodeInput(std::string_view input, CsvInputDecoding decoding,
                             std::string& decoded) {
    if (utf8::isValid(input)) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (decoding == CsvInputDecoding::Utf8OrWindows1252 && input.starts_with(kByteOrderMark)) {
            input.remove_prefix(kByteOrderMark.size());
        }
        return input;
    }
    decoded = decodedMalformed(input, decoding);
    return decoded;
}

// A start of the input as UTF-8 text, decoded as the whole input is: a start of input that is
// not UTF-8 decodes as it does within the whole, but for a sequence that its end cuts off.
std::string_view decodeStart(std::string_view start, bool utf8Input, CsvInputDecoding decoding,
                             std::string& decoded) {
    if (utf8Input) {
        return decodeInput(start, decoding, decoded);
    }
    decoded = decodedMalformed(start, decoding);
    return decoded;
}

}  // namespace

CsvTable parseCsv(std::string_view input, const CsvDialect& dialect) {
    return parseCsvChecked(input, dialect).rows;
}

ParsedCsv parseCsvChecked(std::string_view input, const CsvDialect& dialect) {
    ParsedCsv parsed;
    // Each row is handed over at its own size; the reader keeps its cells for the next row, so a
    // row costs one allocation instead of one per doubling.
    parsed.endsInsideQuotes = forEachCsvRow(input, dialect, [&parsed](CsvRow& row) {
        parsed.rows.emplace_back(std::make_move_iterator(row.begin()),
                                 std::make_move_iterator(row.end()));
    });
    return parsed;
}

bool forEachCsvRow(std::string_view input, const CsvDialect& dialect, const CsvRowHandler& onRow) {
    std::string decoded;
    CsvRowStream::Reader reader(dialect, onRow);
    reader.read(decodeInput(input, dialect.decoding, decoded));
    return reader.finish();
}

std::optional<CsvRow> firstCsvRow(std::string_view input, const CsvDialect& dialect) {
    std::optional<CsvRow> first;
    const CsvRowHandler keep = [&first](CsvRow& row) { first.emplace(std::move(row)); };
    // Input that is not UTF-8 is decoded only as far as its first row takes, a start of growing
    // length at a time.
    const bool utf8Input = utf8::isValid(input);
    for (std::size_t length = 4096;; length *= 2) {
        const std::string_view start = utf8Input ? input : input.substr(0, length);
        const bool wholeInput = start.size() == input.size();
        std::string decoded;
        CsvRowStream::Reader reader(dialect, keep);
        reader.read(decodeStart(start, utf8Input, dialect.decoding, decoded), true);
        if (!first && wholeInput) {
            reader.finish();
        }
        if (first || wholeInput) {
            return first;
        }
    }
}

CsvRowStream::CsvRowStream(const CsvDialect& dialect, CsvRowHandler onRow)
    : m_dialect(dialect),
      m_onRow(std::move(onRow)),
      m_reader(std::make_unique<Reader>(m_dialect, m_onRow)) {
    if (m_dialect.decoding != CsvInputDecoding::Utf8) {
        throw std::invalid_argument("only UTF-8 input can be read in parts");
    }
}

CsvRowStream::~CsvRowStream() = default;

namespace {

// Where the text may be cut for now: before a UTF-8 sequence that its end cuts off, and before a
// double quote or CR at its end, which mean what the next character says.
std::size_t decidedEnd(std::string_view text) {
    std::size_t end = utf8::wholeSequencesEnd(text);
    while (end > 0 && (text[end - 1] == '"' || text[end - 1] == '\r')) {
        --end;
    }
    return end;
}

}  // namespace

void CsvRowStream::feed(std::string_view part) {
    // Most parts follow one that was read to its end: they are read where they lie, uncopied.
    if (m_pending.empty()) {
        const std::size_t end = decidedEnd(part);
        readRepaired(part.substr(0, end));
        m_pending.assign(part.substr(end));
        return;
    }
    m_pending.append(part);
    const std::size_t end = decidedEnd(m_pending);
    readRepaired(std::string_view(m_pending).substr(0, end));
    m_pending.erase(0, end);
}

bool CsvRowStream::finish() {
    readRepaired(m_pending);
    m_pending.clear();
    return m_reader->finish();
}

void CsvRowStream::readRepaired(std::string_view text) {
    if (utf8::isValid(text)) {
        m_reader->read(text);
    } else {
        m_reader->read(utf8::sanitize(text));
    }
}

bool isCsvNumber(const CsvCell& cell) {
    return !std::holds_alternative<std::string>(cell);
}

std::string csvCellText(const CsvCell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) {
        return *text;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&cell)) {
        return numberText(*integer);
    }
    return numberText(std::get<double>(cell));
}

std::string writeCsv(const CsvTable& rows) {
    std::string out;
    for (std::size_t rowIndex = 0; rowIndex < rows.size(); ++rowIndex) {
        if (rowIndex > 0) {
            out += "\r\n";
        }
        const auto& row = rows[rowIndex];
        for (std::size_t cellIndex = 0; cellIndex < row.size(); ++cellIndex) {
            if (cellIndex > 0) {
                out += ',';
            }
            appendField(out, row[cellIndex]);
        }
    }
    return out;
}

}  // namespace trainer
