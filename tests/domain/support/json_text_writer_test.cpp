/*
 * Checks that JsonTextWriter, which builds JSON text from streamed calls, produces exactly the
 * bytes the library tree dump gives with the settings of writeJsonFile. Each ValueCase pairs a
 * value converted by toJsonValue with a lambda that streams the same value. The parameterized test
 * writes that value alone and nested between other values, and compares the result with treeText
 * of a matching tree. The statistics test repeats the comparison for whole QuestionStatistic
 * records, so toJson and writeJson must agree field by field.
 */
#include "domain/support/json_text_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "domain/support/iso_time.h"
#include "domain/support/json_writing.h"
#include "domain/training/question_statistic.h"

namespace trainer {
namespace {

// The text of writeJsonFile's tree writer.
std::string treeText(const Json& json) {
    // Indent -1 gives compact output and ensure_ascii false keeps non-ASCII bytes unescaped; the
    // replace handler substitutes invalid UTF-8 instead of throwing, so the broken-text case still
    // yields a string to compare.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

struct ValueCase {
    std::string name;
    Json tree;                                   // the value as a tree
    std::function<void(JsonTextWriter&)> write;  // the same value streamed
};

// Lets gtest print a case by its name instead of dumping the struct with its std::function.
void PrintTo(const ValueCase& value, std::ostream* out) {
    *out << value.name;
}

template <typename T>
ValueCase valueCase(std::string name, T value) {
    // The lambda captures value by copy, so the case stays usable after valueCase returns.
    return {std::move(name), toJsonValue(value),
            [value](JsonTextWriter& out) { out.value(value); }};
}

class JsonTextWriterValues : public ::testing::TestWithParam<ValueCase> {};

// Alone, and inside an array and an object between other values.
TEST_P(JsonTextWriterValues, WritesTheBytesOfTheTreeWriter) {
    const ValueCase& value = GetParam();
    JsonTextWriter alone;
    value.write(alone);
    EXPECT_EQ(alone.text(), treeText(value.tree));

    // The nested run exercises separators: commas between elements, colons after keys, and the
    // value written first in an object, inside an inner array and last in the outer array.
    JsonTextWriter nested;
    nested.beginArray();
    nested.value(1);
    nested.beginObject();
    nested.key("a");
    value.write(nested);
    nested.key("b");
    nested.beginArray();
    value.write(nested);
    value.write(nested);
    nested.endArray();
    nested.endObject();
    value.write(nested);
    nested.endArray();
    // The tree mirrors the streamed calls one for one: [1, {"a": v, "b": [v, v]}, v].
    const Json tree = Json::array(
        {1, Json::object({{"a", value.tree}, {"b", Json::array({value.tree, value.tree})}}),
         value.tree});
    EXPECT_EQ(nested.text(), treeText(tree));
}

const double kInfinity = std::numeric_limits<double>::infinity();

// Numbers cover signed zero, the extremes of double, the switch to exponent form near 1e21, and
// NaN and the infinities, which the tree dump writes as null; texts cover escapes, control bytes,
// DEL and malformed UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonTextWriterValues,
    ::testing::Values(
        valueCase("Zero", 0.0), valueCase("NegativeZero", -0.0), valueCase("Half", 85.5),
        valueCase("Third", 1.0 / 3), valueCase("WholeReal", 100.0), valueCase("Large", 1e20),
        valueCase("Larger", 1.5e21), valueCase("Tiny", 1e-7), valueCase("Smallest", 5e-324),
        valueCase("Largest", std::numeric_limits<double>::max()),
        // Values whose shortest form (std::to_chars) differs from the library's in the last
        // digit: the files keep the library's.
        valueCase("LibraryFormLonger", 784.12230119671494),
        valueCase("LibraryFormOtherDigit", 253351729442548.62),
        valueCase("NotANumber", std::nan("")), valueCase("Infinity", kInfinity),
        valueCase("NegativeInfinity", -kInfinity), valueCase("Integer", 42),
        valueCase("NegativeInteger", -7), valueCase("WideInteger", std::int64_t{1} << 40),
        valueCase("True", true), valueCase("False", false), valueCase("Text", std::string("CWWC")),
        valueCase("EmptyText", std::string()),
        valueCase("NonAscii", std::string("Gr\xC3\xBC\xC3\x9F"
                                          "e \xE2\x82\xAC")),
        valueCase("Escapes", std::string("\"quoted\" back\\slash\n\t\r\b\f\x01\x1F")),
        valueCase("Delete", std::string("a\x7F"
                                        "b")),
        valueCase("BrokenUtf8", std::string("a\xFF\xC3(b\xE2\x82")),
        valueCase("Time", makeLocalDateTime(2025, 3, 14, 9, 5, 7, 250)),
        valueCase("TimeWithMicroseconds",
                  makeLocalDateTime(2025, 3, 14) + std::chrono::microseconds(413)),
        valueCase("StoredName", QuestionAnswerStatus::FORGOTTEN)),
    [](const auto& info) { return info.param.name; });

// Keys go through the same escaping as texts, and empty containers must come out as bare brackets
// with no stray separator.
TEST(JsonTextWriter, EmptyContainersAndKeysThatNeedEscapes) {
    JsonTextWriter out;
    out.beginObject();
    out.key("empty array");
    out.beginArray();
    out.endArray();
    out.key("k\xC3\xBC\"y");
    out.beginObject();
    out.endObject();
    out.endObject();
    EXPECT_EQ(
        out.text(),
        treeText(Json::object({{"empty array", Json::array()}, {"k\xC3\xBC\"y", Json::object()}})));
}

// Statistics of every shape, as the statistics file holds them.
TEST(JsonTextWriter, StatisticsFileHasTheBytesOfTheTreeWriter) {
    const LocalDateTime morning = makeLocalDateTime(2025, 3, 14, 9, 5, 7, 250);
    std::vector<QuestionStatistic> statistics;
    // Indexing this table with different offsets (id % 8, (id + 3) % 8, (id + 5) % 8) gives each
    // record a different mix of awkward reals.
    const double reals[] = {0.0, -0.0, 85.5, 1.0 / 3, 1e20, 784.12230119671494, 2.0 / 7, 1e-9};
    const std::string histories[] = {"", "CWC", "Gr\xC3\xBC\xC3\x9F", "\"\\\n", "\xFF"};
    for (int id = 0; id < 40; ++id) {
        // The factor 7919 spreads ids over negative and positive values: id 0 gives -100 and id 1
        // gives 7819.
        statistics.push_back({.questionId = id * 7919 - 100,
                              .categoryId = id % 3,
                              .numberOfAnswers = id % 6,
                              .questionLengthFactor = reals[id % 8],
                              .answerLengthFactor = reals[(id + 3) % 8],
                              .difficulty = static_cast<QuestionDifficulty>(id % 5),
                              .userDifficulty = reals[(id + 5) % 8] * 3,
                              .avgResponseTime = id / 3.0,
                              .questionAnswerHistory = histories[id % 5],
                              .isFavorite = id % 2 == 0,
                              .questionStatus = static_cast<QuestionAnswerStatus>(id % 4),
                              .lastTrained = morning + std::chrono::microseconds(id * 1001),
                              .nextTraining = morning + std::chrono::hours(24 * id)});
    }
    // Tree and stream are built from the same records in the same loop, so any difference comes
    // from the writing, not the data.
    Json tree = Json::array();
    JsonTextWriter out;
    out.beginArray();
    for (const QuestionStatistic& statistic : statistics) {
        tree.push_back(statistic.toJson());
        statistic.writeJson(out);
    }
    out.endArray();
    EXPECT_EQ(out.text(), treeText(tree));
}

}  // namespace
}  // namespace trainer
