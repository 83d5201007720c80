#include "domain/content/questions_csv.h"

#include <algorithm>
#include <array>
#include <string>
#include <variant>

#include "domain/content/content_csv.h"
#include "domain/content/correct_answers.h"
#include "domain/support/ascii_text.h"
#include "domain/support/number_text.h"
#include "domain/support/text_form.h"

namespace trainer {
namespace {

constexpr std::array<std::string_view, 10> kRequiredColumns{
    "ID",          "CATEGORY",       "QUESTIONTYPE", "DIFFICULTY", "QUESTION",
    "EXPLANATION", "CORRECTANSWERS", "SCORE",        "ANSWER1",    "ANSWER2"};

struct AnswerColumn {
    int number;  // the n of ANSWERn, which becomes the answer's id
    std::string name;
    std::size_t index;
};

std::vector<std::string> missingColumns(const ContentCsvHeader& header) {
    std::vector<std::string> missing;
    for (std::string_view name : kRequiredColumns) {
        if (!header.find(name)) {
            missing.emplace_back(name);
        }
    }
    return missing;
}

// Every column named "ANSWER" and a whole number, by ascending number; of two columns with one
// number the later counts.
std::vector<AnswerColumn> answerColumns(const ContentCsvHeader& header) {
    constexpr std::string_view kPrefix = "ANSWER";
    std::vector<AnswerColumn> columns;
    for (const auto& [name, index] : header.columns()) {
        if (!name.starts_with(kPrefix)) {
            continue;
        }
        const std::string_view digits = std::string_view(name).substr(kPrefix.size());
        const bool allDigits =
            !digits.empty() &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (const auto number = allDigits ? wholeNumber(digits) : std::nullopt) {
            columns.push_back({*number, name, index});
        }
    }
    std::sort(columns.begin(), columns.end(), [](const AnswerColumn& a, const AnswerColumn& b) {
        return a.number != b.number ? a.number < b.number : a.index > b.index;
    });
    const auto duplicates = std::unique(
        columns.begin(), columns.end(),
        [](const AnswerColumn& a, const AnswerColumn& b) { return a.number == b.number; });
    columns.erase(duplicates, columns.end());
    return columns;
}

// A cell that gives an answer: a number, or text that is not blank.
bool givesAnswer(const CsvRow& row, const AnswerColumn& column) {
    if (column.index >= row.size()) {
        return false;
    }
    const auto* text = std::get_if<std::string>(&row[column.index]);
    return text == nullptr || !trimmed(*text).empty();
}

// A row is dropped once it is read: when no log line shows it afterwards, its texts are taken out
// of it rather than copied, which for a large file saves a copy of every text.
struct RowTexts {
    CsvRow& row;
    bool mayTake;

    // The text of the cell at the index, as csvCellText gives it.
    std::string text(std::size_t index) const {
        auto* text = std::get_if<std::string>(&row[index]);
        return mayTake && text ? std::move(*text) : csvCellText(row[index]);
    }
    // As trimmedCellText gives it.
    std::string trimmedText(std::size_t index) const {
        auto* text = std::get_if<std::string>(&row[index]);
        if (!mayTake || !text || trimmed(*text).size() != text->size()) {
            return trimmedCellText(row[index]);
        }
        return std::move(*text);
    }
};

std::vector<Answer> readAnswers(const RowTexts& texts, const std::vector<AnswerColumn>& columns,
                                const CorrectAnswers& correct, const LazyRowText& rowText) {
    const CsvRow& row = texts.row;
    std::vector<Answer> answers;
    // Exactly the room needed: the lists live as long as the quiz.
    answers.reserve(static_cast<std::size_t>(
        std::count_if(columns.begin(), columns.end(),
                      [&row](const AnswerColumn& column) { return givesAnswer(row, column); })));
    for (const AnswerColumn& column : columns) {
        if (column.index >= row.size()) {
            logQuizContent("Warning: Row " + rowText.text() +
                           " has fewer columns than expected for header " + column.name);
            continue;
        }
        std::string text = texts.trimmedText(column.index);
        if (!text.empty()) {
            answers.push_back({column.number, correct.contains(column.number), std::move(text), 0});
        }
    }
    return answers;
}

QuestionType questionType(const CsvCell& cell, int questionId) {
    const std::string text = csvCellText(cell);
    if (const auto type = enumFromStoredName<QuestionType>(toUpperAscii(text))) {
        return *type;
    }
    logQuizContent("Warning: Unknown QuestionType \"" + text + "\" for QID " +
                   std::to_string(questionId) + ". Defaulting to MULTIPLE_CHOICE.");
    return QuestionType::MULTIPLE_CHOICE;
}

// 1 VERY_HARD to 5 VERY_EASY, or a difficulty's name in any case; MODERATE otherwise.
QuestionDifficulty difficulty(const CsvCell& cell, int questionId) {
    // The usual cell, a number read as one already, needs no text.
    if (const auto* number = std::get_if<std::int64_t>(&cell);
        number && *number >= 1 && *number <= 5) {
        return static_cast<QuestionDifficulty>(*number - 1);
    }
    const std::string text = csvCellText(cell);
    const auto forQuestion = [questionId] { return " for QID " + std::to_string(questionId); };
    if (parseNumberText(text)) {
        const auto number = parseDecimalInteger(text);
        if (number && *number >= 1 && *number <= 5) {
            return static_cast<QuestionDifficulty>(*number - 1);
        }
        logQuizContent("Invalid numeric difficulty value \"" + text + "\"" + forQuestion() +
                       ". Defaulting to MODERATE.");
        return QuestionDifficulty::MODERATE;
    }
    if (const auto named = enumFromStoredName<QuestionDifficulty>(toUpperAscii(text))) {
        return *named;
    }
    logQuizContent("Unknown difficulty value \"" + text + "\"" + forQuestion() +
                   ". Defaulting to MODERATE.");
    return QuestionDifficulty::MODERATE;
}

// The columns of the questions file, looked up once for all its rows.
struct QuestionColumns {
    explicit QuestionColumns(const ContentCsvHeader& header)
        : id(header, "ID"),
          category(header, "CATEGORY"),
          type(header, "QUESTIONTYPE"),
          difficulty(header, "DIFFICULTY"),
          question(header, "QUESTION"),
          parameters(header, "PARAMETERS"),
          explanation(header, "EXPLANATION"),
          correct(header, "CORRECTANSWERS"),
          score(header, "SCORE"),
          mandatory(header, "MANDATORY"),
          answers(answerColumns(header)) {}

    NamedColumn id;
    NamedColumn category;
    NamedColumn type;
    NamedColumn difficulty;
    NamedColumn question;
    NamedColumn parameters;
    NamedColumn explanation;
    NamedColumn correct;
    NamedColumn score;
    NamedColumn mandatory;
    std::vector<AnswerColumn> answers;
};

int integerOr(const CsvRow& row, const NamedColumn& column, int fallback) {
    return wholeNumberOf(requireCell(row, column)).value_or(fallback);
}

std::optional<std::string> parameters(const CsvRow& row, const NamedColumn& column) {
    const CsvCell* cell = findCell(row, column);
    std::string text = cell ? trimmedCellText(*cell) : std::string();
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

// `wholeRow`: the row has a cell for every column of the header, so that no cell is missing and
// no log line or error shows the row.
Question readQuestion(CsvRow& row, const QuestionColumns& columns, bool wholeRow) {
    const LazyRowText rowText(row);
    const auto correct = CorrectAnswers::parse(csvCellText(requireCell(row, columns.correct)),
                                               [&rowText] { return rowText.text(); });
    const RowTexts texts{row, wholeRow};
    std::vector<Answer> answers = readAnswers(texts, columns.answers, correct, rowText);
    Question question;
    question.id = integerOr(row, columns.id, -1);
    question.questionCategoryId = integerOr(row, columns.category, 0);
    question.explanationId = integerOr(row, columns.explanation, 0);
    question.score = integerOr(row, columns.score, 0);
    question.parameters = parameters(row, columns.parameters);
    const CsvCell* mandatory = findCell(row, columns.mandatory);
    question.mandatory = mandatory && isTrueCell(*mandatory);
    question.questionType = questionType(requireCell(row, columns.type), question.id);
    question.difficulty = difficulty(requireCell(row, columns.difficulty), question.id);
    requireCell(row, columns.question);  // throws when the cell is missing
    question.text = texts.text(*columns.question.index);
    question.answers = std::move(answers);
    return question;
}

// The questions of the rows as they go by, the header first: each data row becomes a question
// at once, so the file is never held as a whole table.
class QuestionRows {
public:
    // Room for the rows to come, so that the list never grows (and moves) while it fills.
    void expect(std::size_t dataRows) {
        m_questions.reserve(dataRows);
        m_sizedUpFront = true;
    }
    // Room for about as many rows, which may be too few or too many.
    void expectAbout(std::size_t dataRows) { m_questions.reserve(dataRows); }
    std::size_t dataRows() const { return m_dataRows; }

    void add(CsvRow& row) {
        m_check.see(row);
        if (!m_header) {
            m_header.emplace(row);
            m_headerCells = row.size();
            return;
        }
        if (m_dataRows++ == 0) {
            readHeader();
        }
        if (!m_missing.empty()) {
            return;
        }
        try {
            m_questions.push_back(readQuestion(row, *m_columns, row.size() >= m_headerCells));
        } catch (const std::exception& error) {
            logQuizContent("Error parsing question row: " + csvRowText(row), error.what());
            ++m_leftOut;
        }
    }

    std::vector<Question> finish(bool endsInsideQuotes, UnreadRows* unread) {
        m_check.note(endsInsideQuotes, unread);
        if (m_dataRows == 0) {
            logQuizContent("No data rows found in questions CSV.");
            return {};
        }
        if (!m_missing.empty()) {
            if (unread) {
                unread->note("no data row read: the header lacks " + valueText(m_missing));
            }
            return {};
        }
        if (unread && m_leftOut > 0) {
            unread->note(std::to_string(m_leftOut) + " data rows did not read");
        }
        // The list may live as long as the process, in the shipped-quiz cache: without the room
        // left unused by rows of several lines and by rows that did not read. A list sized by an
        // estimate, or grown as it filled, keeps its room: never written, it takes address
        // space but no memory, while a copy without it would, for a moment, double the list.
        if (m_sizedUpFront) {
            m_questions.shrink_to_fit();
        }
        return std::move(m_questions);
    }

private:
    // Once the file has a data row.
    void readHeader() {
        m_missing = missingColumns(*m_header);
        if (!m_missing.empty()) {
            logQuizContent("Error: Missing required headers in questions CSV: " +
                           valueText(m_missing));
            return;
        }
        m_columns.emplace(*m_header);
        std::vector<std::string> names;
        for (const AnswerColumn& column : m_columns->answers) {
            names.push_back(column.name);
        }
        logQuizContent("Found answer columns: " + valueText(names));
    }

    RunTogetherCheck m_check;
    std::optional<ContentCsvHeader> m_header;
    std::size_t m_headerCells = 0;
    std::size_t m_dataRows = 0;
    std::vector<std::string> m_missing;
    std::optional<QuestionColumns> m_columns;
    std::vector<Question> m_questions;
    bool m_sizedUpFront = false;
    std::size_t m_leftOut = 0;
};

// The data rows that a text of so many bytes can hold that are long enough for the required
// cells (a comma after each but the last, then the row end).
std::size_t mostFullRowsIn(std::size_t bytes) {
    return bytes / kRequiredColumns.size() + 1;
}

// The questions a file can hold at most: one per line after the header (exact for a file without
// line breaks inside its fields), and no more than full rows, so that a file of blank lines
// reserves little.
std::size_t mostQuestionsIn(std::string_view text) {
    std::size_t lineEnds = 0;
    for (auto at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        ++lineEnds;
    }
    const std::size_t lines = lineEnds + (text.empty() || text.back() == '\n' ? 0 : 1);
    return std::min(lines > 0 ? lines - 1 : 0, mostFullRowsIn(text.size()));
}

}  // namespace

std::vector<Question> readQuestionsCsv(std::string_view text, UnreadRows* unread) {
    QuestionRows rows;
    rows.expect(mostQuestionsIn(text));
    const bool endsInsideQuotes =
        forEachCsvRow(text, kContentCsv, [&rows](CsvRow& row) { rows.add(row); });
    return rows.finish(endsInsideQuotes, unread);
}

std::vector<Question> readQuestionsCsvInParts(const TextProducer& produce,
                                              std::size_t expectedBytes, UnreadRows* unread) {
    QuestionRows rows;
    CsvRowStream csv(kContentCsv, [&rows](CsvRow& row) { rows.add(row); });
    std::size_t fed = 0;
    produce([&](std::string_view part) {
        const bool first = fed == 0;
        csv.feed(part);
        fed += part.size();
        // The rows of the first part tell how long a row is, and so about how many the file
        // holds, with a tenth more for rows longer than these: the list then never moves.
        if (first && fed < expectedBytes && rows.dataRows() > 0) {
            rows.expectAbout(std::min(rows.dataRows() * (expectedBytes / fed + 1) * 11 / 10,
                                      mostFullRowsIn(expectedBytes)));
        }
    });
    const bool endsInsideQuotes = csv.finish();
    return rows.finish(endsInsideQuotes, unread);
}

}  // namespace trainer
