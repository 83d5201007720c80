// What the question editor stores beside the question's own fields: a new id above everything the
// quiz and its records use, and the explanation field's text as the user's own explanation.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "domain/authoring/explanation_edit.h"
#include "domain/authoring/new_question_id.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

// Every explanation field is derived from its id, so tests can rebuild the same record from a
// second call with the same id.
Quiz quizWith(const std::vector<int>& questionIds, const std::vector<int>& explanationIds = {}) {
    Quiz quiz;
    // The id 8 matches the quiz_8_ file names written below and the quiz id passed to
    // highestRecordedQuestionId.
    quiz.id = 8;
    for (int id : questionIds) {
        quiz.questions.push_back({.id = id, .text = "Question " + std::to_string(id)});
    }
    for (int id : explanationIds) {
        quiz.explanations.push_back({.id = id,
                                     .name = "Name " + std::to_string(id),
                                     .text = "Text " + std::to_string(id),
                                     .ref = "Ref " + std::to_string(id),
                                     .imagename = "picture.png",
                                     .inGlossar = true});
    }
    return quiz;
}

struct IdCase {
    const char* name;
    std::vector<int> contentIds;
    std::string statistics;  // the statistics file's text; empty for none
    std::string sessions;    // the sessions file's text; empty for none
    int expected;
};

void PrintTo(const IdCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class NewQuestionId : public ::testing::TestWithParam<IdCase> {};

// Only non-empty texts become files, so a case with an empty field has no such file at all.
TEST_P(NewQuestionId, IsAboveTheContentTheStatisticsAndTheSessions) {
    const IdCase& test = GetParam();
    testing::TemporaryFolder results;
    if (!test.statistics.empty()) {
        results.write("quiz_8_questions.json", test.statistics);
    }
    if (!test.sessions.empty()) {
        results.write("quiz_8_sessions.json", test.sessions);
    }
    testing::LogCapture logs;
    // The highest id named in the statistics and sessions files is taken apart from the quiz's own
    // content, and then newQuestionId combines the two.
    const int recorded = highestRecordedQuestionId(results.path(), 8);
    EXPECT_EQ(newQuestionId(quizWith(test.contentIds), recorded), test.expected);
}

// Worked cases. Ids below 10000 leave the floor of 10000. An own question 10012 gives 10013.
// Statistics naming 10004 outrank content 10001 and give 10005. Sessions naming 10009 give 10010.
// Text that is not JSON, a sessions file that is an object, string ids, fractional ids,
// non-objects, a wrong key and a questionsInSession that is not an array all count for nothing.
const IdCase kIdCases[] = {
    {"EmptyQuiz", {}, "", "", 10000},
    {"ShippedQuestionsOnly", {1, 250}, "", "", 10000},
    {"OwnQuestionInTheQuiz", {1, 10012}, "", "", 10013},
    {"DeletedQuestionStillInTheStatistics",
     {1, 10001},
     R"([{"questionId": 1}, {"questionId": 10004}])",
     "",
     10005},
    {"DeletedQuestionStillInAnOldSession",
     {1},
     R"([{"questionId": 1}])",
     R"([{"id": 8, "questionsInSession": [{"questionId": 10002}, {"questionId": 10009}]},
         {"id": 8, "questionsInSession": [{"questionId": 10003}]}])",
     10010},
    {"UnreadableRecordsArePassedOver",
     {10001},
     "not json",
     R"({"questionsInSession": [{"questionId": 20000}]})",
     10002},
    {"RecordsWithoutUsableIdsArePassedOver",
     {},
     R"([{"questionId": "10050"}, {"questionId": 10060.5}, 7, {"id": 10070}])",
     R"([{"questionsInSession": {"questionId": 10080}}, {"questionsInSession": [3]}])",
     10000},
};

INSTANTIATE_TEST_SUITE_P(Records, NewQuestionId, ::testing::ValuesIn(kIdCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 2147483647 is the largest int, so one above it cannot be formed, whether it comes from the
// content or from the records.
TEST(NewQuestionIdLimits, NoIdAboveTheLargestIntegerIsHandedOut) {
    EXPECT_THROW(newQuestionId(quizWith({2147483647}), 0), std::overflow_error);
    EXPECT_THROW(newQuestionId(quizWith({}), 2147483647), std::overflow_error);
}

// The field is compared after trimming surrounding whitespace. "  Text 1\n" therefore matches the
// shown text and keeps explanation 1 with nothing to store. A blank field with no current
// reference also stays at 0.
TEST(ExplanationEdit, UnchangedTextKeepsTheReferenceAndStoresNothing) {
    const Quiz quiz = quizWith({10000}, {1, 10005});
    for (const std::string field : {"Text 1", "  Text 1\n"}) {
        const ExplanationEdit edit = editExplanation(quiz, 10000, 1, "Text 1", field);
        EXPECT_EQ(edit.explanationId, 1) << field;
        EXPECT_FALSE(edit.explanation.has_value()) << field;
    }
    const ExplanationEdit none = editExplanation(quiz, 10000, 0, "", "   ");
    EXPECT_EQ(none.explanationId, 0);
    EXPECT_FALSE(none.explanation.has_value());
}

// A field holding only whitespace clears the reference, and no record is produced.
TEST(ExplanationEdit, EmptiedFieldDropsTheReference) {
    const ExplanationEdit edit =
        editExplanation(quizWith({10000}, {10005}), 10000, 10005, "Text 10005", " \t");
    EXPECT_EQ(edit.explanationId, 0);
    EXPECT_FALSE(edit.explanation.has_value());
}

// Setting the reference makes question 10000 the only one naming 10005, so the edit may replace
// 10005. The new id 10006 is one above it. Name, ref, image and glossary flag are copied, and the
// text is trimmed.
TEST(ExplanationEdit, ChangedOwnExplanationTakesANewIdAndKeepsEveryOtherField) {
    Quiz quiz = quizWith({10000}, {1, 10005});
    quiz.questions.edit(0).explanationId = 10005;
    const ExplanationEdit edit =
        editExplanation(quiz, 10000, 10005, "Text 10005", "  Better wording  ");
    EXPECT_EQ(edit.explanationId, 10006);
    ASSERT_TRUE(edit.explanation.has_value());
    EXPECT_EQ(*edit.explanation, (Explanation{10006, "Name 10005", "Better wording", "Ref 10005",
                                              "picture.png", true}));
    EXPECT_EQ(edit.replacedId, 10005);

    // Applying the edit puts the new record where 10005 stood and drops 10005.
    applyExplanationEdit(edit, quiz.explanations);
    EXPECT_EQ(quiz.explanations.toVector(),
              (std::vector<Explanation>{quizWith({}, {1}).explanations[0], *edit.explanation}))
        << "in the place of the one it replaces";
}

// Because question 10001 still names 10005, replacedId stays 0 and applying only appends the new
// record beside the unchanged one.
TEST(ExplanationEdit, OwnExplanationThatAnotherQuestionNamesStaysForIt) {
    Quiz quiz = quizWith({10000, 10001}, {10005});
    quiz.questions.edit(0).explanationId = 10005;
    quiz.questions.edit(1).explanationId = 10005;
    const ExplanationEdit edit = editExplanation(quiz, 10000, 10005, "Text 10005", "Mine alone");
    EXPECT_EQ(edit.explanationId, 10006);
    EXPECT_EQ(edit.replacedId, 0);

    applyExplanationEdit(edit, quiz.explanations);
    ASSERT_EQ(quiz.explanations.size(), 2u);
    EXPECT_EQ(quiz.explanations[0].text, "Text 10005");
    EXPECT_EQ(quiz.explanations[1], *edit.explanation);
}

// A shipped explanation, no explanation or a dangling own id all lead to a fresh record that
// replaces nothing. It carries the generated name, an empty ref, no image and no glossary flag.
// For example, explanations {1, 10007} give 10008.
TEST(ExplanationEdit, ChangedShippedOrMissingExplanationBecomesANewOwnOne) {
    struct Case {
        const char* name;
        std::vector<int> explanationIds;
        int current;
        int expectedId;
    };
    const std::vector<Case> cases{
        {"shipped explanation", {1, 2}, 2, 10001},
        {"no explanation before", {1, 10007}, 0, 10008},
        {"reference to a missing own explanation", {1}, 10003, 10001},
    };
    for (const Case& test : cases) {
        const Quiz quiz = quizWith({10000}, test.explanationIds);
        const ExplanationEdit edit = editExplanation(quiz, 10000, test.current, "", "Mine");
        EXPECT_EQ(edit.explanationId, test.expectedId) << test.name;
        ASSERT_TRUE(edit.explanation.has_value()) << test.name;
        EXPECT_EQ(*edit.explanation, (Explanation{test.expectedId, "Explanation for Question 10000",
                                                  "Mine", "", std::nullopt, false}))
            << test.name;
        EXPECT_EQ(edit.replacedId, 0) << test.name;
    }
}

TEST(ExplanationEdit, NewIdIsAboveAnIdThatAnotherQuestionNamesWithoutARecord) {
    // What a stopped save of an older version left: a question naming an explanation no file
    // holds. A new explanation with that id would become that question's too.
    Quiz quiz = quizWith({10000, 10001}, {1});
    // Question 10001 names 10009 with no record, so the new id goes to 10010 instead of reusing
    // 10009.
    quiz.questions.edit(1).explanationId = 10009;
    const ExplanationEdit edit = editExplanation(quiz, 10000, 0, "", "Mine");
    EXPECT_EQ(edit.explanationId, 10010);
}

}  // namespace
}  // namespace trainer
