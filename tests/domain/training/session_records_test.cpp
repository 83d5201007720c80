/*
 * Checks how the trainer's session records read from JSON, write to JSON and report errors.
 * Reading tests parse JSON text and pass it to each fromJson, then compare the result with
 * designated-initializer values, so omitted optional keys must give the listed defaults and bad
 * input must throw JsonReadError. Writing tests compare toJson().dump() character by character,
 * which fixes the key order and the rule that whole-number reals are written with a fraction.
 * Error tests, including a parameterized suite over sessionsFromJson, fix the exact message text
 * with its path from the outer array down to the failing key.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "domain/support/json_reading.h"
#include "domain/training/category_performance.h"
#include "domain/training/question_statistic.h"
#include "domain/training/quiz_result.h"
#include "domain/training/status_distribution.h"

namespace trainer {
namespace {

// Fixed time shared by the expected values, with 250 milliseconds so that written times carry a
// three-digit fraction.
const LocalDateTime kMorning = makeLocalDateTime(2025, 3, 14, 9, 5, 7, 250);

// Only the four keys with no default are given; every other field must come back as the default
// listed in the expected value.
TEST(QuestionStatistic, MinimalObjectReadsTheDefaults) {
    const auto statistic = QuestionStatistic::fromJson(Json::parse(
        R"({"questionId": 12, "categoryId": 3, "lastTrained": "2025-03-14T09:05:07.250",
            "nextTraining": "2025-03-15T09:05:07.250"})"));
    // nextTraining is one calendar day after kMorning, matching the two parsed strings.
    EXPECT_EQ(statistic, (QuestionStatistic{.questionId = 12,
                                            .categoryId = 3,
                                            .numberOfAnswers = 4,
                                            .questionLengthFactor = 1.0,
                                            .answerLengthFactor = 1.0,
                                            .difficulty = QuestionDifficulty::EASY,
                                            .userDifficulty = 0.0,
                                            .avgResponseTime = 0.0,
                                            .questionAnswerHistory = "",
                                            .isFavorite = false,
                                            .questionStatus = QuestionAnswerStatus::NEW,
                                            .lastTrained = kMorning,
                                            .nextTraining = addCalendarDays(kMorning, 1)}));
}

// A null status reads as NEW, but a name outside the enum throws instead of falling back to a
// default.
TEST(QuestionStatistic, StatusNullReadsAsNewAndUnknownNameFails) {
    const char* base = R"({"questionId": 1, "categoryId": 1, "lastTrained": "2025-03-14",
                           "nextTraining": "2025-03-14", "questionStatus": )";
    EXPECT_EQ(QuestionStatistic::fromJson(Json::parse(std::string(base) + "null}")).questionStatus,
              QuestionAnswerStatus::NEW);
    EXPECT_THROW(QuestionStatistic::fromJson(Json::parse(std::string(base) + "\"LEARNED\"}")),
                 JsonReadError);
}

// Leaving out nextTraining or giving questionId as null both throw, so null does not count as a
// present required key.
TEST(QuestionStatistic, RequiredKeysMustBePresent) {
    EXPECT_THROW(QuestionStatistic::fromJson(Json::parse(
                     R"({"questionId": 1, "categoryId": 1, "lastTrained": "2025-03-14"})")),
                 JsonReadError);
    EXPECT_THROW(QuestionStatistic::fromJson(Json::parse(R"({"questionId": null, "categoryId": 1,
                                     "lastTrained": "2025-03-14", "nextTraining": "2025-03-14"})")),
                 JsonReadError);
}

// Fields left out of the initializer take their in-class defaults, which the expected text shows
// as 4, 1.0, 1.0 and EASY.
TEST(QuestionStatistic, WritesAllKeysWithRealsAsReals) {
    const QuestionStatistic statistic{.questionId = 12,
                                      .categoryId = 3,
                                      .userDifficulty = 2.5,
                                      .avgResponseTime = 7,
                                      .questionAnswerHistory = "CW",
                                      .isFavorite = true,
                                      .questionStatus = QuestionAnswerStatus::WRONG,
                                      .lastTrained = kMorning,
                                      .nextTraining = kMorning + std::chrono::microseconds(413)};
    // avgResponseTime 7 is written as 7.0. nextTraining, 413 microseconds after kMorning, is
    // written with six fractional digits, while kMorning itself keeps three.
    EXPECT_EQ(statistic.toJson().dump(),
              R"({"questionId":12,"categoryId":3,"numberOfAnswers":4,)"
              R"("questionLengthFactor":1.0,"answerLengthFactor":1.0,"difficulty":"EASY",)"
              R"("userDifficulty":2.5,"avgResponseTime":7.0,"questionAnswerHistory":"CW",)"
              R"("isFavorite":true,"questionStatus":"WRONG",)"
              R"("lastTrained":"2025-03-14T09:05:07.250",)"
              R"("nextTraining":"2025-03-14T09:05:07.250413"})");
    // The written text must read back into an equal statistic, so the microsecond part survives
    // the round trip.
    EXPECT_EQ(QuestionStatistic::fromJson(Json::parse(statistic.toJson().dump())), statistic);
}

// The whole number 7 in timeForResponse is read into a double and written back as 7.0.
TEST(QuestionResult, ReadsWholeNumbersAsRealsAndWritesThemBackWithFraction) {
    const auto result = QuestionResult::fromJson(Json::parse(
        R"({"questionId": 4, "givenAnswerIds": [1, 3], "timeForResponse": 7,
            "answeredCorrectly": true, "previewText": "Which port does DNS use?",
            "markedFavorite": false, "markedReview": true})"));
    EXPECT_EQ(result.timeForResponse, 7.0);
    EXPECT_EQ(result.toJson().dump(),
              R"({"questionId":4,"givenAnswerIds":[1,3],"timeForResponse":7.0,)"
              R"("answeredCorrectly":true,"previewText":"Which port does DNS use?",)"
              R"("markedFavorite":false,"markedReview":true})");
    // toString lists the fields in the same order as the JSON keys and prints the preview text
    // without quotes.
    EXPECT_EQ(result.toString(),
              "QuestionResult(questionId: 4, givenAnswerIds: [1, 3], timeForResponse: 7.0, "
              "answeredCorrectly: true, previewText: Which port does DNS use?, "
              "markedFavorite: false, markedReview: true)");
}

// Only markedReview is missing here, and that alone is enough to throw.
TEST(QuestionResult, EveryKeyIsRequired) {
    EXPECT_THROW(QuestionResult::fromJson(Json::parse(
                     R"({"questionId": 4, "givenAnswerIds": [], "timeForResponse": 1,
                         "answeredCorrectly": true, "previewText": "", "markedFavorite": false})")),
                 JsonReadError);
}

// The smallest session fromJson accepts. Tests below change one key of it at a time, and score
// 12.9 checks how integers are cut.
Json minimalSession() {
    return Json::parse(R"({"id": 8, "date": "2025-03-14T09:05:07.250", "score": 12.9,
                           "passed": true, "timeNeeded": 90, "timeAvailable": 120,
                           "wasCompleted": false, "totalQuestionsInSession": 10,
                           "mode": "EXAM"})");
}

// Leaving out percentageToPass, the counts, questionsInSession and quizScore still writes all
// fourteen keys, with quizScore as null.
TEST(QuizResult, MinimalSessionReadsDefaultsAndWritesAllFourteenKeys) {
    const QuizResult session = QuizResult::fromJson(minimalSession());
    // 12.9 is cut to 12, not rounded to 13.
    EXPECT_EQ(session.score, 12);
    EXPECT_EQ(session.mode, QuizMode::EXAM);
    EXPECT_TRUE(session.questionsInSession.empty());
    EXPECT_EQ(session.quizScore, std::nullopt);
    EXPECT_EQ(session.toJson().dump(),
              R"({"id":8,"date":"2025-03-14T09:05:07.250","score":12,"passed":true,)"
              R"("timeNeeded":90,"timeAvailable":120,"wasCompleted":false,)"
              R"("totalQuestionsInSession":10,"mode":"EXAM","percentageToPass":0.0,)"
              R"("correctCount":0,"answeredCount":0,"questionsInSession":[],"quizScore":null})");
}

// Session with two results and a score holding one achievement, used for round-trip and ordering
// checks.
QuizResult fullSession() {
    const QuestionResult first{.questionId = 1,
                               .givenAnswerIds = {2},
                               .timeForResponse = 3.0,
                               .answeredCorrectly = true,
                               .previewText = "Which layer routes packets?"};
    // The copy keeps the same answer ids, time and preview, so the two results differ only in id
    // and correctness.
    QuestionResult second = first;
    second.questionId = 2;
    second.answeredCorrectly = false;
    return {
        .id = 8,
        .date = kMorning,
        .score = 1,
        .passed = false,
        .timeNeeded = 90,
        .timeAvailable = 120,
        .wasCompleted = true,
        .totalQuestionsInSession = 2,
        .mode = QuizMode::TRAINING,
        .percentageToPass = 70.0,
        .correctCount = 1,
        .answeredCount = 2,
        .questionsInSession = {first, second},
        .quizScore = QuizScore{.baseScore = 10,
                               .timeBonus = 1,
                               .achievements = {{.id = "streak_5",
                                                 .title = "5x Streak!",
                                                 .description = "Got 5 correct answers in a row",
                                                 .type = AchievementKind::STREAK,
                                                 .isUnlocked = true,
                                                 .unlockedAt = kMorning}}}};
}

// The expected text fixes the order of keys at every nesting level, including the bonuses left at
// 0 in quizScore.
TEST(QuizResult, FullSessionRoundTripsWithExactKeyOrder) {
    const QuizResult session = fullSession();
    const std::string text = session.toJson().dump();
    EXPECT_EQ(
        text,
        R"({"id":8,"date":"2025-03-14T09:05:07.250","score":1,"passed":false,)"
        R"("timeNeeded":90,"timeAvailable":120,"wasCompleted":true,)"
        R"("totalQuestionsInSession":2,"mode":"TRAINING","percentageToPass":70.0,)"
        R"("correctCount":1,"answeredCount":2,"questionsInSession":[)"
        R"({"questionId":1,"givenAnswerIds":[2],"timeForResponse":3.0,"answeredCorrectly":true,)"
        R"("previewText":"Which layer routes packets?","markedFavorite":false,"markedReview":false},)"
        R"({"questionId":2,"givenAnswerIds":[2],"timeForResponse":3.0,"answeredCorrectly":false,)"
        R"("previewText":"Which layer routes packets?","markedFavorite":false,"markedReview":false}],)"
        R"("quizScore":{"baseScore":10,"streakBonus":0,"timeBonus":1,"difficultyBonus":0,)"
        R"("completionBonus":0,"achievements":[{"id":"streak_5","title":"5x Streak!",)"
        R"("description":"Got 5 correct answers in a row","type":"STREAK","isUnlocked":true,)"
        R"("unlockedAt":"2025-03-14T09:05:07.250"}]}})");
    // Parsing the written text must give back a session equal to the one that was written.
    EXPECT_EQ(QuizResult::fromJson(Json::parse(text)), session);
}

// The order of results is part of both equality and the hash: swapping the two results gives a
// different value and a different hash.
TEST(QuizResult, ResultsInAnotherOrderMakeAnotherSession) {
    const QuizResult session = fullSession();
    QuizResult reordered = session;
    std::swap(reordered.questionsInSession[0], reordered.questionsInSession[1]);
    EXPECT_NE(reordered, session);
    EXPECT_NE(std::hash<QuizResult>{}(reordered), std::hash<QuizResult>{}(session));
}

TEST(QuizResult, FailsOnWrongTypesAndUnknownNames) {
    // Builds a copy of the minimal session with one key replaced, so each case fails for that key
    // alone.
    const auto withValue = [](const char* key, const Json& value) {
        Json json = minimalSession();
        json[key] = value;
        return json;
    };
    // Each value has the wrong JSON type or an unknown name: a lowercase mode, a non-ISO date, 1
    // for a bool, a string score, an object for a list, a number for quizScore and null for id.
    for (const Json& json :
         {withValue("mode", "training"), withValue("date", "yesterday"), withValue("passed", 1),
          withValue("score", "12"), withValue("questionsInSession", Json::object()),
          withValue("quizScore", 5), withValue("id", nullptr)}) {
        // The dumped JSON is streamed into the failure message so a failing case can be
        // identified.
        EXPECT_THROW(QuizResult::fromJson(json), JsonReadError) << json.dump();
    }
}

// The empty object inside questionsInSession fails on its first required key, and the message
// prefixes the outer type, the list key and the index.
TEST(QuizResult, NestedFailureNamesWhereItSits) {
    Json json = minimalSession();
    json["questionsInSession"] = Json::array({Json::object()});
    try {
        QuizResult::fromJson(json);
        FAIL() << "no JsonReadError";
    } catch (const JsonReadError& error) {
        EXPECT_STREQ(error.what(),
                     "QuizResult: \"questionsInSession\"[0]: QuestionResult: \"questionId\" is "
                     "missing");
    }
}

// A fault in a stored sessions file of two sessions, and the whole error text it gives.
struct SessionsErrorCase {
    // Used both by PrintTo and as the suffix of the generated test name.
    const char* name;
    // Changes the two-session array in place before it is read.
    std::function<void(Json& sessions)> spoil;
    // Expected what() text in full, compared exactly.
    std::string text;
};

// Lets gtest print a case by its name instead of dumping the bytes of the struct.
void PrintTo(const SessionsErrorCase& errorCase, std::ostream* out) {
    *out << errorCase.name;
}

// A valid QuestionResult that the nested-fault cases copy and spoil.
Json questionResult() {
    return Json::parse(R"({"questionId": 4, "givenAnswerIds": [1], "timeForResponse": 1.5,
                           "answeredCorrectly": true, "previewText": "", "markedFavorite": false,
                           "markedReview": false})");
}

class SessionsErrorText : public ::testing::TestWithParam<SessionsErrorCase> {};

TEST_P(SessionsErrorText, NamesTheValueAndWhereItSits) {
    // Both sessions start valid, so the index in the message shows which one the case spoiled.
    Json sessions = Json::array({minimalSession(), minimalSession()});
    GetParam().spoil(sessions);
    try {
        sessionsFromJson(sessions);
        FAIL() << "no JsonReadError";
    } catch (const JsonReadError& error) {
        EXPECT_EQ(error.what(), GetParam().text);
    }
}

// Messages follow the pattern "sessions[i]: Type: \"key\" problem", with further type and index
// segments for each nested level.
INSTANTIATE_TEST_SUITE_P(
    Faults, SessionsErrorText,
    ::testing::Values(
        SessionsErrorCase{"NotAList", [](Json& s) { s = Json::object(); },
                          "sessions must be an array, found object"},
        SessionsErrorCase{"SessionNotAnObject", [](Json& s) { s[1] = 5; },
                          "sessions[1]: QuizResult must be an object, found number"},
        SessionsErrorCase{"MissingKey", [](Json& s) { s[0].erase("passed"); },
                          "sessions[0]: QuizResult: \"passed\" is missing"},
        SessionsErrorCase{"TextForANumber", [](Json& s) { s[1]["score"] = "12"; },
                          "sessions[1]: QuizResult: \"score\" must be a number, found string"},
        SessionsErrorCase{"UnknownMode", [](Json& s) { s[0]["mode"] = "training"; },
                          "sessions[0]: QuizResult: \"mode\" holds an unknown name: \"training\""},
        SessionsErrorCase{"TimeNotIso", [](Json& s) { s[0]["date"] = "yesterday"; },
                          "sessions[0]: QuizResult: \"date\" is not an ISO 8601 time: "
                          "\"yesterday\""},
        SessionsErrorCase{"CountOutOfRange",
                          [](Json& s) { s[0]["totalQuestionsInSession"] = 1e20; },
                          "sessions[0]: QuizResult: \"totalQuestionsInSession\" is out of range: "
                          "1e+20"},
        SessionsErrorCase{"AnswerIdInAResult",
                          [](Json& s) {
                              Json spoilt = questionResult();
                              spoilt["givenAnswerIds"] = Json::array({1, "2"});
                              s[1]["questionsInSession"] = Json::array({questionResult(), spoilt});
                          },
                          "sessions[1]: QuizResult: \"questionsInSession\"[1]: QuestionResult: "
                          "\"givenAnswerIds\"[1] must be a number, found string"},
        SessionsErrorCase{"AchievementInTheScore",
                          [](Json& s) {
                              // The achievement lacks title and also has a string isUnlocked, but
                              // the expected message names only the missing title.
                              s[0]["quizScore"] = Json::parse(
                                  R"({"baseScore": 1, "streakBonus": 0, "timeBonus": 0,
                                      "difficultyBonus": 0, "completionBonus": 0,
                                      "achievements": [{"id": "streak_5", "isUnlocked": "yes"}]})");
                          },
                          "sessions[0]: QuizResult: \"quizScore\": QuizScore: \"achievements\"[0]: "
                          "Achievement: \"title\" is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// baseScore 12.9 is cut to 12 just as the session score is, and achievements default to an empty
// list when the key is left out.
TEST(QuizScore, ReadsDefaultsAndCutsIntegers) {
    const auto score = QuizScore::fromJson(Json::parse(
        R"({"baseScore": 12.9, "streakBonus": 0, "timeBonus": 0, "difficultyBonus": 0,
            "completionBonus": 0})"));
    EXPECT_EQ(score.baseScore, 12);
    EXPECT_TRUE(score.achievements.empty());
    // Without isUnlocked and unlockedAt, an achievement reads as locked with no unlock time.
    const auto award = Achievement::fromJson(
        Json::parse(R"({"id": "speed_demon", "title": "Speed Demon", "description": "d",
                        "type": "SPEED"})"));
    EXPECT_FALSE(award.isUnlocked);
    EXPECT_EQ(award.unlockedAt, std::nullopt);
    // "LUCK" is not a known achievement type, so reading throws.
    EXPECT_THROW(Achievement::fromJson(Json::parse(
                     R"({"id": "x", "title": "t", "description": "d", "type": "LUCK"})")),
                 JsonReadError);
}

// total() adds 40 + 4 + 6 + 24 = 74, and the completion bonus of 250 does not count.
TEST(QuizScore, TotalLeavesOutTheCompletionBonus) {
    const QuizScore score{.baseScore = 40,
                          .streakBonus = 4,
                          .timeBonus = 6,
                          .difficultyBonus = 24,
                          .completionBonus = 250};
    EXPECT_EQ(score.total(), 74);
    EXPECT_TRUE(score.toString().starts_with("QuizScore(baseScore: 40, "));
}

// avgResponseTime given as the integer 12 is written as 12.0, and the rates follow the counts in
// key order.
TEST(CategoryPerformance, WritesTwelveKeysInOrder) {
    const CategoryPerformance performance{.categoryId = 3,
                                          .totalQuestions = 4,
                                          .correctCount = 0,
                                          .incorrectCount = 2,
                                          .forgottenCount = 1,
                                          .unansweredCount = 1,
                                          .avgDifficulty = 2.5,
                                          .avgResponseTime = 12,
                                          .correctRate = 0.0,
                                          .wrongRate = 0.75,
                                          .forgottenRate = 0.25,
                                          .newRate = 0.25};
    EXPECT_EQ(performance.toJson().dump(),
              R"({"categoryId":3,"totalQuestions":4,"correctCount":0,"incorrectCount":2,)"
              R"("forgottenCount":1,"unansweredCount":1,"avgDifficulty":2.5,)"
              R"("avgResponseTime":12.0,"correctRate":0.0,"wrongRate":0.75,)"
              R"("forgottenRate":0.25,"newRate":0.25})");
}

// The text form keeps the trailing underscore of new_, and 0.0 is written with its fraction.
TEST(StatusDistribution, TextFormEndsWithTheUnderscoredField) {
    const StatusDistribution distribution{
        .correct = 0.5, .wrong = 0.25, .forgotten = 0.0, .new_ = 0.25};
    EXPECT_EQ(distribution.toString(),
              "StatusDistribution(correct: 0.5, wrong: 0.25, forgotten: 0.0, new_: 0.25)");
    // At least one default field value differs from this distribution.
    EXPECT_NE(distribution, StatusDistribution{});
}

}  // namespace
}  // namespace trainer
