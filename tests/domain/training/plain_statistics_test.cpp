// The statistics file as this program writes it is read straight from its text; any other text
// goes to the generic reader. Either way the statistics, and every failure, are the same.

#include <gtest/gtest.h>

#include <ostream>

#include "domain/support/json_file.h"
#include "domain/support/plain_json_scanner.h"
#include "domain/training/question_statistic.h"
#include "domain/training/statistic_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::TemporaryFolder;

// This is the exact form the program writes: keys in a fixed order and no spaces. lastTrained has
// three fraction digits and nextTraining six; both must read plainly.
const std::string kStatistic =
    R"({"questionId":12,"categoryId":3,"numberOfAnswers":4,"questionLengthFactor":1.0,)"
    R"("answerLengthFactor":0.5,"difficulty":"HARD","userDifficulty":0.3333333333333333,)"
    R"("avgResponseTime":12.5,"questionAnswerHistory":"CW","isFavorite":false,)"
    R"("questionStatus":"WRONG","lastTrained":"2025-03-13T09:00:00.000",)"
    R"("nextTraining":"2025-03-15T09:00:00.000413"})";

// The statistic's text with one part replaced.
std::string with(const std::string& from, const std::string& to) {
    // from must occur in kStatistic; otherwise find returns npos and replace throws
    // std::out_of_range. Only the first occurrence is replaced.
    std::string text = kStatistic;
    text.replace(text.find(from), from.size(), to);
    return text;
}

struct PlainCase {
    std::string name;
    std::string text;
    bool plain;  // read straight; otherwise declined
};

// Google Test calls this to show a failing case by its name rather than by its fields.
void PrintTo(const PlainCase& plainCase, std::ostream* out) {
    *out << plainCase.name;
}

class PlainStatistic : public ::testing::TestWithParam<PlainCase> {};

// A declined text must throw Declined from either the read or in.end(). An accepted text must give
// exactly what the generic reader gives for the same text, so the plain path cannot change
// results.
TEST_P(PlainStatistic, ReadsAsTheGenericReaderOrDeclines) {
    const PlainCase& plainCase = GetParam();
    PlainJsonScanner in(plainCase.text);
    if (!plainCase.plain) {
        EXPECT_THROW(
            {
                QuestionStatistic::fromPlainJson(in);
                in.end();
            },
            PlainJsonScanner::Declined);
        return;
    }
    const QuestionStatistic statistic = QuestionStatistic::fromPlainJson(in);
    // The text only counts as read once in.end() also passes after the object.
    in.end();
    EXPECT_EQ(statistic, QuestionStatistic::fromJson(Json::parse(plainCase.text)));
}

// The first cases vary whitespace and number forms and must still read plainly. The later groups
// must be declined, whether the generic reader would take them or fail on them. Each case name
// doubles as the test name.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlainStatistic,
    ::testing::Values(
        PlainCase{"AsWritten", kStatistic, true},
        PlainCase{"WithWhiteSpace", with(",\"categoryId\":3", " ,\n\t\"categoryId\" :  3 "), true},
        PlainCase{"WholeNumberForAReal", with("12.5", "12"), true},
        PlainCase{"MinusZeroInteger", with("12.5", "-0"), true},
        PlainCase{"Exponent", with("12.5", "1.25E+1"), true},
        PlainCase{"Favorite", with("false", "true"), true},
        // Forms the generic reader takes, with its own rules: declined here.
        PlainCase{"KeysInAnotherOrder",
                  R"({"categoryId":3,"questionId":12,"lastTrained":"2025-03-13",)"
                  R"("nextTraining":"2025-03-15"})",
                  false},
        PlainCase{"OptionalKeyMissing", with("\"isFavorite\":false,", ""), false},
        PlainCase{"NullForAnOptionalKey", with("\"isFavorite\":false", "\"isFavorite\":null"),
                  false},
        PlainCase{"FractionForAnInteger", with("\"questionId\":12", "\"questionId\":12.7"), false},
        PlainCase{"EscapedHistory", with("\"CW\"", "\"C\\u0057\""), false},
        PlainCase{"ZonedTime", with("2025-03-13T09:00:00.000", "2025-03-13T09:00:00Z"), true},
        PlainCase{"UnknownKey", with("\"questionId\":12", "\"questionId\":12,\"extra\":[1]"),
                  false},
        PlainCase{"DuplicateKey", with("\"questionId\":12", "\"questionId\":12,\"questionId\":4"),
                  false},
        // Texts the generic reader fails on: declined, so that it fails on them as always.
        PlainCase{"BooleanForAnInteger", with("\"questionId\":12", "\"questionId\":true"), false},
        PlainCase{"IntegerOutOfRange", with("\"questionId\":12", "\"questionId\":99999999999"),
                  false},
        PlainCase{"RealOutOfRange", with("12.5", "1e400"), false},
        PlainCase{"TextForABoolean", with("false", "\"false\""), false},
        PlainCase{"UnknownName", with("\"HARD\"", "\"hard\""), false},
        PlainCase{"NotATime", with("2025-03-13T09:00:00.000", "yesterday"), false},
        PlainCase{"NullForARequiredKey", with("\"questionId\":12", "\"questionId\":null"), false},
        PlainCase{"LeadingZero", with("12.5", "012.5"), false},
        PlainCase{"CutShort", kStatistic.substr(0, 60), false}),
    [](const auto& info) { return info.param.name; });

// Each read writes the text as the questions file in a fresh folder and reads it into an empty
// map, under a fixed clock.
class StatisticsFileReading : public ::testing::Test {
protected:
    // What readQuestionStatistics puts into an empty map from the file's text.
    StatisticMap read(const std::string& text, std::optional<std::string>* failure = nullptr) {
        // The file name comes from StatisticFiles itself, and the folder is the root it was given,
        // so the test follows its naming.
        m_folder.write(m_files.questionsFile().filename(), text);
        StatisticMap into;
        // The returned optional holds a failure message when reading failed.
        const auto why = m_files.readQuestionStatistics(into, {m_clock, "Test"});
        if (failure) {
            *failure = why;
        }
        return into;
    }

    // No comma precedes the first element, because the text is still only "[" at that point.
    static std::string arrayOf(const std::vector<std::string>& elements) {
        std::string text = "[";
        for (const std::string& element : elements) {
            text += (text.size() > 1 ? "," : "") + element;
        }
        return text + "]";
    }

    TemporaryFolder m_folder;
    StatisticFiles m_files{m_folder.path(), 8};
    SettableWallClock m_clock{makeLocalDateTime(2026, 3, 7, 9, 30)};
    testing::LogCapture m_logs;
};

TEST_F(StatisticsFileReading, ReadsEveryElementInOrderALaterOneReplacingItsQuestion) {
    const std::string other = with("\"questionId\":12", "\"questionId\":13");
    const std::string later = with("\"CW\"", "\"CWC\"");
    // Two elements share question 12, and the later one, with history "CWC", replaces the earlier.
    // That leaves two questions, and the map iterates from 12.
    const StatisticMap read = this->read(arrayOf({kStatistic, other, later}));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(*read.find(12), QuestionStatistic::fromJson(Json::parse(later)));
    EXPECT_EQ(read.begin()->questionId, 12);
    // An empty array surrounded by spaces reads as an empty map, not as a failure.
    EXPECT_TRUE(this->read(" [ ] ").empty());
}

// A text declined halfway is read again the generic way, from its start: what that reads before
// its failure stays, and the file is moved aside.
TEST_F(StatisticsFileReading, ElementsBeforeAFailureStayAndTheFileIsMovedAside) {
    std::optional<std::string> failure;
    // The second element's boolean id makes the plain scan decline. The generic reread keeps the
    // first element, fails on the second with its message, and the file is moved aside.
    const StatisticMap read = this->read(
        arrayOf({kStatistic, with("\"questionId\":12", "\"questionId\":true")}), &failure);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.begin()->questionId, 12);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "QuestionStatistic: \"questionId\" must be a number, found boolean");
    EXPECT_FALSE(std::filesystem::exists(m_files.questionsFile()));
    EXPECT_TRUE(m_logs.contains("Moved unreadable file"));
}

TEST_F(StatisticsFileReading, TextThatIsNotJsonIsMovedAsideWithNothingRead) {
    // Trailing text, a trailing comma, a comma before the closing bracket, and leading bytes with
    // no closing bracket all fail as "is not JSON", with nothing read.
    for (const std::string& text : {arrayOf({kStatistic}) + " x", arrayOf({kStatistic}) + ",",
                                    "[" + kStatistic + ",]", "\xEF\xBB\xBF[" + kStatistic}) {
        SCOPED_TRACE(text);
        std::optional<std::string> failure;
        EXPECT_TRUE(read(text, &failure).empty());
        ASSERT_TRUE(failure.has_value());
        EXPECT_NE(failure->find("is not JSON"), std::string::npos);
    }
}

}  // namespace
}  // namespace trainer
