/*
 * Tests the JSON form of QuizParameters. fromJson gives each absent or null key its default, and
 * throws JsonReadError on a wrong type, an unknown or wrongly cased name, or an unreadable date.
 * toJson writes all eighteen keys in a fixed order, and the result reads back to an equal value
 * with an equal hash.
 */
#include "domain/training/quiz_parameters.h"

#include <gtest/gtest.h>

#include "domain/support/json_reading.h"

namespace trainer {
namespace {

TEST(QuizParameters, EmptyObjectReadsThePerKeyDefaults) {
    const QuizParameters p = QuizParameters::fromJson(Json::object());
    EXPECT_EQ(p.setName, "TRAINING");
    EXPECT_FALSE(p.submitAnswerOnClick);
    EXPECT_TRUE(p.showCorrectOnSubmit);
    EXPECT_FALSE(p.autoNextQuestion);
    EXPECT_EQ(p.maxAnswerAttempts, 1);
    EXPECT_EQ(p.timeInMin, 0);
    EXPECT_EQ(p.questionsInSession, 10);
    EXPECT_EQ(p.percentageToPass, 0.0);
    EXPECT_EQ(p.stopConditions, std::vector{StopCondition::ALL_ANSWERED});
    EXPECT_EQ(p.currentStopCondition, StopCondition::ALL_ANSWERED);
    EXPECT_EQ(
        p.questionPriorityOrder,
        (std::vector{QuestionPriority::NEW, QuestionPriority::WRONG, QuestionPriority::FORGOTTEN,
                     QuestionPriority::FAVORITES, QuestionPriority::CORRECT}));
    EXPECT_FALSE(p.allowSkip);
    EXPECT_FALSE(p.allowBack);
    EXPECT_FALSE(p.allowRetryQuiz);
    EXPECT_FALSE(p.allowReview);
    EXPECT_TRUE(p.showDetailedQuestionStats);
    EXPECT_FALSE(p.usePriorityOrder);
    EXPECT_EQ(p.examDate, std::nullopt);
    // These per-key defaults are exactly the default-constructed value.
    EXPECT_EQ(p, QuizParameters{});
}

TEST(QuizParameters, WritesAllEighteenKeysInOrder) {
    // A double is written with its fraction (0.0, not 0), and an unset exam date as null.
    EXPECT_EQ(QuizParameters{}.toJson().dump(),
              R"({"setName":"TRAINING","submitAnswerOnClick":false,"showCorrectOnSubmit":true,)"
              R"("autoNextQuestion":false,"maxAnswerAttempts":1,"timeInMin":0,)"
              R"("questionsInSession":10,"percentageToPass":0.0,)"
              R"("stopConditions":["ALL_ANSWERED"],"currentStopCondition":"ALL_ANSWERED",)"
              R"("questionPriorityOrder":["NEW","WRONG","FORGOTTEN","FAVORITES","CORRECT"],)"
              R"("allowSkip":false,"allowBack":false,"allowRetryQuiz":false,"allowReview":false,)"
              R"("showDetailedQuestionStats":true,"usePriorityOrder":false,"examDate":null})");
}

TEST(QuizParameters, IntegersTakeAnyNumberCutTowardZero) {
    // Integer fields accept any JSON number and drop the fraction, so 12.7 reads as 12. A whole
    // number reads into the double percentageToPass.
    const auto p = QuizParameters::fromJson(Json::parse(
        R"({"questionsInSession": 12.7, "timeInMin": 10.9, "maxAnswerAttempts": 3,
            "percentageToPass": 70})"));
    EXPECT_EQ(p.questionsInSession, 12);
    EXPECT_EQ(p.timeInMin, 10);
    EXPECT_EQ(p.maxAnswerAttempts, 3);
    EXPECT_EQ(p.percentageToPass, 70.0);
}

TEST(QuizParameters, NullAndEmptyListsAreDifferent) {
    // An empty list is kept as given, leaving no stop condition at all. Null reads as if the key
    // were absent.
    const auto p = QuizParameters::fromJson(
        Json::parse(R"({"stopConditions": [], "questionPriorityOrder": null, "setName": null})"));
    EXPECT_TRUE(p.stopConditions.empty());
    EXPECT_EQ(p.questionPriorityOrder, QuizParameters{}.questionPriorityOrder);
    EXPECT_EQ(p.setName, "TRAINING");
}

TEST(QuizParameters, FailsOnWrongTypesUnknownNamesAndBadDates) {
    // Each of these throws: lowercase or unknown enum names, a string where a list is wanted, a
    // date that is not date text or is a number, and a number, string or bool where another type
    // is wanted.
    for (const char* text : {
             R"({"currentStopCondition": "all_answered"})",
             R"({"stopConditions": ["ALL_ANSWERED", "SOMETIMES"]})",
             R"({"stopConditions": "ALL_ANSWERED"})",
             R"({"questionPriorityOrder": ["new"]})",
             R"({"examDate": "next Tuesday"})",
             R"({"examDate": 20260301})",
             R"({"allowSkip": 1})",
             R"({"questionsInSession": "10"})",
             R"({"questionsInSession": true})",
             R"({"percentageToPass": "70"})",
         }) {
        EXPECT_THROW(QuizParameters::fromJson(Json::parse(text)), JsonReadError) << text;
    }
}

TEST(QuizParameters, ExamDateRoundTripsThroughJsonText) {
    QuizParameters p;
    // The exam date carries milliseconds, written as .250 in the text.
    p.examDate = makeLocalDateTime(2026, 6, 15, 9, 30, 0, 250);
    p.stopConditions = {StopCondition::ALL_ANSWERED, StopCondition::FIRST_WRONG};
    p.currentStopCondition = StopCondition::FIRST_WRONG;
    p.percentageToPass = 85.5;
    const Json written = p.toJson();
    EXPECT_EQ(written["examDate"], "2026-06-15T09:30:00.250");
    const auto read = QuizParameters::fromJson(Json::parse(written.dump()));
    EXPECT_EQ(read, p);
    EXPECT_EQ(std::hash<QuizParameters>{}(read), std::hash<QuizParameters>{}(p));
}

}  // namespace
}  // namespace trainer
