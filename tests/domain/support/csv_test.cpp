/*
 * Checks the CSV reader and writer across dialects that differ in row end, separator, number
 * conversion and input decoding. Each case in kParseCases goes through parseCsv and through the
 * row callback of forEachCsvRow. A case that reads UTF-8 also goes through a CsvRowStream fed in
 * parts of every size, and every path must give the same table. Further tests compare firstCsvRow
 * with a full parse and check the endsInsideQuotes flag of parseCsvChecked. They also check the
 * text form of numeric cells and check that the writer quotes only where reading back would
 * otherwise differ.
 */
#include "domain/support/csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace trainer {
namespace {

// One case: name labels the instantiated test, and input read with dialect must give exactly
// expected.
struct ParseCase {
    const char* name;
    std::string input;
    CsvDialect dialect;
    CsvTable expected;
};

// gtest prints a parameter through PrintTo when one is found, so a failure shows the case name
// rather than the raw input bytes.
void PrintTo(const ParseCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// These dialects cover what the named dialects do not. The fourth field, where given, is the cell
// separator, as the semicolon and tab cases show.
constexpr CsvDialect kContentText{CsvRowEnd::CrLf, false, CsvInputDecoding::Utf8};
constexpr CsvDialect kAnyRowEndUtf8{CsvRowEnd::CrLfLfOrCr, false, CsvInputDecoding::Utf8};
constexpr CsvDialect kImportAtSemicolons{CsvRowEnd::CrLfLfOrCr, false,
                                         CsvInputDecoding::Utf8OrWindows1252, ';'};
constexpr CsvDialect kImportAtTabs{CsvRowEnd::CrLfLfOrCr, false,
                                   CsvInputDecoding::Utf8OrWindows1252, '\t'};

// Building each expected text cell from a std::string keeps it apart from the int64 and double
// cells in the same row.
std::string text(const char* value) {
    return value;
}

// Under a CR LF dialect an LF is cell text, so "h1,h2\nv1,v2\n" gives three cells, with h2 and v1
// joined across the LF. A lone CR before and after a row end in the import dialect gives an empty
// row, which holds no cells. In the Windows-1252 fallback, one byte that is not UTF-8 makes every
// byte be read alone, so the valid two-byte sequence of the first row turns into four bytes. A
// byte order mark is dropped only at the very start of an import; content dialects keep it in the
// first cell.
const ParseCase kParseCases[] = {
    {"CrLfRows", "a,b\r\nc,d", kContentCsv, {{text("a"), text("b")}, {text("c"), text("d")}}},
    {"FinalRowEndAddsNoRow", "a\r\n", kContentCsv, {{text("a")}}},
    {"EmptyInputHasNoRows", "", kContentCsv, {}},
    {"EmptyLineGivesRowWithoutCells", "a\r\n\r\nb", kContentCsv, {{text("a")}, {}, {text("b")}}},
    {"EmptyCells", ",,\r\n,", kContentCsv, {{text(""), text(""), text("")}, {text(""), text("")}}},
    {"QuotedCommaRowEndAndQuote",
     "\"x,y\",\"one\r\ntwo\",\"say \"\"hi\"\"\",\"\"",
     kContentCsv,
     {{text("x,y"), text("one\r\ntwo"), text("say \"hi\""), text("")}}},
    {"LfOnlyFileIsOneRowUnderCrLf",
     "h1,h2\nv1,v2\n",
     kContentCsv,
     {{text("h1"), text("h2\nv1"), text("v2\n")}}},
    {"LoneCrIsACharacter", "a\rb,c", kContentCsv, {{text("a\rb"), text("c")}}},
    {"LfRows", "a,b\nc\n", kGlossaryCsv, {{text("a"), text("b")}, {text("c")}}},
    {"CrStaysBeforeLfUnderLf",
     "a,b\r\nc",
     kTabularListCsv,
     {{text("a"), text("b\r")}, {text("c")}}},
    {"QuotedLfInsideLfRows",
     "\"x\ny\",z\nw",
     kTabularListCsv,
     {{text("x\ny"), text("z")}, {text("w")}}},
    {"UnquotedNumbersConvert",
     "1,1.50,007,0x1F,-3,2.0,1e3,+4",
     kContentCsv,
     {{std::int64_t{1}, 1.5, std::int64_t{7}, std::int64_t{31}, std::int64_t{-3}, 2.0, 1000.0,
       std::int64_t{4}}}},
    {"QuotedOrBlankedNumbersStayText",
     "\"5\",1 , 2,abc,1-3",
     kContentCsv,
     {{text("5"), text("1 "), text(" 2"), text("abc"), text("1-3")}}},
    {"NumbersStayTextWhenConversionIsOff", "1,2.0", kTabularListCsv, {{text("1"), text("2.0")}}},
    {"MalformedQuotingIsTolerated",
     "ab\"c,\"x\"y,\"open\r\nstill open",
     kContentCsv,
     {{text("ab\"c"), text("xy"), text("open\r\nstill open")}}},
    {"InputThatIsNotUtf8IsReadOneCharacterPerByte",
     "caf\xE9,\xFF\r\n",
     kQuestionImportCsv,
     {{text("caf\xC3\xA9"), text("\xC3\xBF")}}},
    {"BytesThatWindows1252UsesBecomeItsCharacters",
     "\x80 \x84\x93\x82\x91\x92,\x96\x97,\x85,\x99\x95\x8C,\x81\x8D\x8F\x90\x9D",
     kQuestionImportCsv,
     {{text("\u20AC \u201E\u201C\u201A\u2018\u2019"), text("\u2013\u2014"), text("\u2026"),
       text("\u2122\u2022\u0152"), text("\u0081\u008D\u008F\u0090\u009D")}}},
    {"OneInvalidByteMakesTheWholeInputWindows1252",
     "K\xC3\xBC\r\n\xFC",
     kQuestionImportCsv,
     {{text("K\xC3\x83\xC2\xBC")}, {text("\xC3\xBC")}}},
    {"ValidUtf8IsKeptWithoutItsByteOrderMark",
     "\xEF\xBB\xBFK\xC3\xBC,\xE2\x82\xAC,\xEF\xBB\xBF",
     kQuestionImportCsv,
     {{text("K\xC3\xBC"), text("\xE2\x82\xAC"), text("\xEF\xBB\xBF")}}},
    {"CrLfLfAndCrAloneEachEndRows",
     "a,b\r\nc\nd\re\r\n",
     kQuestionImportCsv,
     {{text("a"), text("b")}, {text("c")}, {text("d")}, {text("e")}}},
    {"CrAloneEndsRowsButNotInsideQuotes",
     "a,\"x\ry\"\r\rb\r",
     kQuestionImportCsv,
     {{text("a"), text("x\ry")}, {}, {text("b")}}},
    {"CrAloneRowsAtEveryPlaceOfAPart",
     "a\rb\r\nc\n\rd,\"e\r\"\r\"\"\r",
     kAnyRowEndUtf8,
     {{text("a")}, {text("b")}, {text("c")}, {}, {text("d"), text("e\r")}, {text("")}}},
    {"SemicolonsSeparateWhereTheDialectSaysSo",
     "\xEF\xBB\xBF"
     "a;\"b;c\";\"d,e\";\"say \"\"hi\"\"\"\r\nf,g;\"one\r\ntwo\"\r\n",
     kImportAtSemicolons,
     {{text("a"), text("b;c"), text("d,e"), text("say \"hi\"")},
      {text("f,g"), text("one\r\ntwo")}}},
    {"TabsSeparateWhereTheDialectSaysSo",
     "a\tb,c;d\t\"e\tf\"",
     kImportAtTabs,
     {{text("a"), text("b,c;d"), text("e\tf")}}},
    {"ImportCellsStayTextAsWritten",
     "007,1.10,0x1F,\"2\"",
     kQuestionImportCsv,
     {{text("007"), text("1.10"), text("0x1F"), text("2")}}},
    {"ContentFilesKeepAByteOrderMark",
     "\xEF\xBB\xBFID,x",
     kContentCsv,
     {{text("\xEF\xBB\xBFID"), text("x")}}},
    {"LongCellsAroundQuotesAndRowEnds",
     "a long unquoted cell with a \" inside,\"a quoted cell, with \"\"\"\" and \r\n\"tail\r\n"
     "last\rcell",
     kContentCsv,
     {{text("a long unquoted cell with a \" inside"),
       text("a quoted cell, with \"\" and \r\ntail")},
      {text("last\rcell")}}},
    {"MalformedUtf8BecomesReplacement",
     "a\xFF"
     "b",
     kContentText,
     {{text("a\xEF\xBF\xBD"
            "b")}}},
    {"SequenceCutOffByTheEndBecomesReplacement",
     "K\xC3\xBC,\xE2\x82\xAC\r\n\xF0\x9F\x98\x80,a\xF0\x9F\x98",
     kContentText,
     {{text("K\xC3\xBC"), text("\xE2\x82\xAC")},
      {text("\xF0\x9F\x98\x80"), text("a\xEF\xBF\xBD")}}},
    {"QuotesAndCrLfSideBySide",
     "\"a\"\r\n\"\"\"\"\r\r\n\"\r\"\r\n\"\"",
     kContentCsv,
     {{text("a")}, {text("\"\r")}, {text("\r")}, {text("")}}},
};

class CsvParse : public ::testing::TestWithParam<ParseCase> {};

// An empty line gives a row without cells, which must differ from a row of one empty cell (compare
// EmptyLineGivesRowWithoutCells with EmptyCells).
TEST_P(CsvParse, ReadsRowsAndCells) {
    const ParseCase& testCase = GetParam();
    EXPECT_EQ(parseCsv(testCase.input, testCase.dialect), testCase.expected);
}

TEST_P(CsvParse, HandsTheSameRowsOverOneByOne) {
    const ParseCase& testCase = GetParam();
    CsvTable rows;
    // Each row is handed over by non-const reference and copied by push_back. The returned
    // open-quote flag must match parseCsvChecked, so both entry points agree on unclosed quotes as
    // well as on rows.
    const bool endsInsideQuotes = forEachCsvRow(testCase.input, testCase.dialect,
                                                [&rows](CsvRow& row) { rows.push_back(row); });
    EXPECT_EQ(rows, testCase.expected);
    EXPECT_EQ(endsInsideQuotes, parseCsvChecked(testCase.input, testCase.dialect).endsInsideQuotes);
}

// The case name becomes the test name, so each name in the table must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CsvParse, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The cases whose dialect reads UTF-8, which alone can be read in parts.
std::vector<ParseCase> utf8Cases() {
    std::vector<ParseCase> cases;
    // Taken from kParseCases at instantiation, so any new case with a UTF-8 dialect also runs in
    // parts without further change.
    std::copy_if(std::begin(kParseCases), std::end(kParseCases), std::back_inserter(cases),
                 [](const ParseCase& testCase) {
                     return testCase.dialect.decoding == CsvInputDecoding::Utf8;
                 });
    return cases;
}

class CsvInParts : public ::testing::TestWithParam<ParseCase> {};

// Every part size, so that each quote, row end and UTF-8 sequence is cut at every place once.
TEST_P(CsvInParts, ReadsTheSameRowsWhereverThePartsEnd) {
    const ParseCase& testCase = GetParam();
    // The bound of at least one keeps a single pass for the empty input, where no part is fed and
    // only finish runs.
    for (std::size_t partSize = 1; partSize <= std::max<std::size_t>(testCase.input.size(), 1);
         ++partSize) {
        SCOPED_TRACE("parts of " + std::to_string(partSize));
        CsvTable rows;
        // rows is compared only after finish, since a last row without a row end, as in
        // "a,b\r\nc,d", can only be known complete there.
        CsvRowStream stream(testCase.dialect, [&rows](CsvRow& row) { rows.push_back(row); });
        for (std::size_t at = 0; at < testCase.input.size(); at += partSize) {
            stream.feed(std::string_view(testCase.input).substr(at, partSize));
        }
        // finish returns the same open-quote flag that parseCsvChecked reports for the whole
        // input.
        EXPECT_EQ(stream.finish(),
                  parseCsvChecked(testCase.input, testCase.dialect).endsInsideQuotes);
        EXPECT_EQ(rows, testCase.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvInParts, ::testing::ValuesIn(utf8Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Csv, FirstRowIsTheFirstRowOfTheWholeRead) {
    const std::string inputs[] = {
        "",
        "a,b",
        "a,b\r\nc,d",
        "\"a\r\nb\",c\nd",
        "\r\nx",
        "\"never closed,\r\nx",
        "caf\xE9,\x80\rx",
        "\xEF\xBB\xBFID;x\ry",
        // Input that is not UTF-8 with a long first row: one whose start alone is UTF-8, one
        // quoted across lines, and one whose CR LF straddles where a read of its start would end.
        "K\xC3\xBC\r\n" + std::string(9000, 'x') + "\xE9",
        "K\xC3\xBC," + std::string(9000, 'x') + "\r\n\xE9",
        "a,\"" + std::string(5000, 'x') + "\r\n\"\"\r\n\xE9\",b\r\nc",
        std::string(4095, 'x') + "\r\n\xE9\r\n",
    };
    // Every input runs under a content dialect and two import dialects. For the import dialects
    // the decoding depends on bytes far past the first row, such as the late 0xE9, and firstCsvRow
    // must still give the row a full read would give.
    for (const std::string& input : inputs) {
        for (const CsvDialect& dialect : {kContentCsv, kQuestionImportCsv, kImportAtSemicolons}) {
            SCOPED_TRACE(::testing::PrintToString(input));
            const CsvTable whole = parseCsv(input, dialect);
            const std::optional<CsvRow> first = firstCsvRow(input, dialect);
            // Presence is checked first: firstCsvRow gives nothing exactly when the full parse has
            // no rows, as for the empty input.
            ASSERT_EQ(first.has_value(), !whole.empty());
            if (first) {
                EXPECT_EQ(*first, whole.front());
            }
        }
    }
}

TEST(Csv, InputThatMayBeWindows1252CannotBeReadInParts) {
    // The dialect that may fall back to Windows-1252 is refused when the stream is made, before
    // any part is fed.
    EXPECT_THROW(CsvRowStream(kQuestionImportCsv, [](CsvRow&) {}), std::invalid_argument);
}

TEST(Csv, CheckedParseTellsWhenAQuoteNeverCloses) {
    const std::pair<std::string, bool> cases[] = {
        {"a,\"b\r\nc,d", true},     // the quote takes the next row
        {"a,\"b\"\r\nc,d", false},  // closed
        {"a,b\"c\r\nd", false},     // a quote inside an unquoted field is a character
        {"a,\"b\"\"\r\nc", true},   // a doubled quote does not close the field
    };
    for (const auto& [input, open] : cases) {
        const ParsedCsv parsed = parseCsvChecked(input, kContentCsv);
        EXPECT_EQ(parsed.endsInsideQuotes, open) << input;
        // Apart from the flag, the checked parse must give the same rows as parseCsv.
        EXPECT_EQ(parsed.rows, parseCsv(input, kContentCsv)) << input;
    }
}

TEST(Csv, NumericCellsReadBackInTheirStandardTextForm) {
    // A worked case of the standard form: 1.50 reads back as 1.5, 007 as 7 and 0x1F as 31. 2.0
    // keeps its ".0" and so stays distinct from an integer. The quoted 007 is text and keeps its
    // zeros.
    const CsvTable table = parseCsv("1.50,2.0,007,0x1F,\"007\",text", kContentCsv);
    std::vector<std::string> texts;
    for (const CsvCell& cell : table.at(0)) {
        texts.push_back(csvCellText(cell));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1.5", "2.0", "7", "31", "007", "text"}));
    EXPECT_TRUE(isCsvNumber(table[0][0]));
    EXPECT_FALSE(isCsvNumber(table[0][4]));
}

TEST(Csv, WriterQuotesOnlyWhereNeededAndReadsBack) {
    const CsvTable rows{
        {text("ID"), text("TEXT")},
        {std::int64_t{1}, text("a,b")},
        {std::int64_t{2}, text("say \"hi\"")},
        {std::int64_t{3}, text("x\r\ny")},
        {std::int64_t{4}, text("lone\nlf and lone\rcr")},
        {std::int64_t{5}, text("")},
    };
    const std::string written = writeCsv(rows);
    // Only the cells with a comma, a quote or CR LF are quoted, with quotes doubled inside. A lone
    // LF or CR is written bare, and kContentCsv reads it back as text because only CR LF ends its
    // rows. Rows are joined by CR LF with none after the last, and the empty last cell is written
    // as nothing.
    EXPECT_EQ(written,
              "ID,TEXT\r\n1,\"a,b\"\r\n2,\"say \"\"hi\"\"\"\r\n3,\"x\r\ny\"\r\n"
              "4,lone\nlf and lone\rcr\r\n5,");
    EXPECT_EQ(parseCsv(written, kContentCsv), rows);
}

// One cell, the exact text the writer must give for it, and a name for the test.
struct WrittenCell {
    const char* name;
    CsvCell cell;
    std::string written;
};

void PrintTo(const WrittenCell& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Text that would read back as a number under kContentCsv is quoted: leading zeros, a trailing
// decimal zero, hexadecimal, a sign and an exponent. Text that stays text unquoted, such as a
// digit with a trailing blank, a range, a word or an empty cell, is written bare, and so are
// numeric cells.
const WrittenCell kWrittenCells[] = {
    {"LeadingZeros", text("007"), "\"007\""},
    {"TrailingZeroOfADecimal", text("1.10"), "\"1.10\""},
    {"Hexadecimal", text("0x1F"), "\"0x1F\""},
    {"SignedInteger", text("-3"), "\"-3\""},
    {"Exponent", text("1e3"), "\"1e3\""},
    {"PlusSign", text("+4"), "\"+4\""},
    {"BlankAfterDigit", text("1 "), "1 "},
    {"Range", text("1-3"), "1-3"},
    {"Word", text("NaN"), "NaN"},
    {"Empty", text(""), ""},
    {"IntegerCell", std::int64_t{7}, "7"},
    {"RealCell", 1.5, "1.5"},
};

class CsvWrittenCell : public ::testing::TestWithParam<WrittenCell> {};

TEST_P(CsvWrittenCell, TextThatWouldReadAsANumberIsQuotedAndReadsBackUnchanged) {
    const WrittenCell& testCase = GetParam();
    // A second cell follows, so the written cell is not last in its row and the comma after it
    // shows exactly where it ends.
    const CsvTable rows{{testCase.cell, text("next")}};
    const std::string written = writeCsv(rows);
    EXPECT_EQ(written, testCase.written + ",next");
    EXPECT_EQ(parseCsv(written, kContentCsv), rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvWrittenCell, ::testing::ValuesIn(kWrittenCells),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Csv, WriterOfNoRowsGivesEmptyText) {
    // No rows give no text at all, not even a row end.
    EXPECT_EQ(writeCsv({}), "");
}

}  // namespace
}  // namespace trainer
