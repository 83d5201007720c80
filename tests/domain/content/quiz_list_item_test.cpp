/*
 * Checks how a quiz list entry reads from and writes to JSON. fromJson fills any key that is
 * absent or null with the member defaults of QuizListItem. An unknown quiz type or status name
 * reads as the default value, and a present value of the wrong JSON type throws JsonReadError.
 * toJson writes all eleven keys in a fixed order with snake_case names. Equality and std::hash
 * both tell apart entries that differ only in numberOfUserQuestions.
 */
#include "domain/content/quiz_list_item.h"

#include <gtest/gtest.h>

#include "domain/support/json_reading.h"

namespace trainer {
namespace {

TEST(QuizListItem, EmptyObjectReadsTheDefaultsAndWritesAllElevenKeys) {
    const QuizListItem item = QuizListItem::fromJson(Json::object());
    EXPECT_EQ(item, (QuizListItem{.id = 0,
                                  .quizname = "Default",
                                  .description = "An empty default quiz",
                                  .quiztype = QuizType::Trivia,
                                  .quizstatus = QuizStatus::DRAFT,
                                  .numberOfQuestions = 0,
                                  .numberOfUserQuestions = 0,
                                  .logo = "",
                                  .format = "csv",
                                  .allowEdit = true,
                                  .language = "en"}));
    // Compact dump() output fixes both the key order and the snake_case key names, for example
    // numberOfUserQuestions becomes number_of_user_questions.
    EXPECT_EQ(item.toJson().dump(),
              R"({"id":0,"quizname":"Default","description":"An empty default quiz",)"
              R"("quiztype":"Trivia","quizstatus":"DRAFT","number_of_questions":0,)"
              R"("number_of_user_questions":0,"logo":"","format":"csv","allow_edit":true,)"
              R"("language":"en"})");
}

TEST(QuizListItem, NullCountsAsAbsent) {
    const auto item = QuizListItem::fromJson(Json::parse(R"({"id": null, "quizname": null})"));
    // Comparing with QuizListItem{} shows that the member defaults are the same values fromJson
    // uses for a null or missing key.
    EXPECT_EQ(item, QuizListItem{});
}

TEST(QuizListItem, RoundTripsAStoredEntry) {
    const QuizListItem item{.id = 8,
                            .quizname = "Network Essentials",
                            .description = "Addressing to TLS",
                            .quiztype = QuizType::Exam,
                            .quizstatus = QuizStatus::RELEASED,
                            .numberOfQuestions = 120,
                            .numberOfUserQuestions = 3,
                            .logo = "net.png",
                            .format = "csv",
                            .allowEdit = false,
                            .language = "de"};
    EXPECT_EQ(QuizListItem::fromJson(Json::parse(item.toJson().dump())), item);
}

TEST(QuizListItem, UnknownTypeAndStatusNamesReadAsDefaults) {
    const auto item =
        QuizListItem::fromJson(Json::parse(R"({"quiztype": "exam", "quizstatus": "Released"})"));
    EXPECT_EQ(item.quiztype, QuizType::Trivia);
    // Wrong-case names read as Trivia and DRAFT, the same as a missing key, and do not fail the
    // read. Only a non-string value throws.
    EXPECT_EQ(item.quizstatus, QuizStatus::DRAFT);
}

TEST(QuizListItem, WrongJsonTypeFailsTheRead) {
    for (const char* text :
         {R"({"id": "8"})", R"({"id": 8.5})", R"({"quizname": 3})", R"({"allow_edit": "true"})",
          R"({"allow_edit": 1})", R"({"number_of_questions": true})", R"({"quiztype": 2})"}) {
        EXPECT_THROW(QuizListItem::fromJson(Json::parse(text)), JsonReadError) << text;
    }
}

TEST(QuizListItem, EntriesDifferingOnlyInUserQuestionCountAreDifferentKeys) {
    const QuizListItem a{.id = 8, .numberOfUserQuestions = 0};
    QuizListItem b = a;
    b.numberOfUserQuestions = 1;
    EXPECT_NE(a, b);
    // Distinct hashes are expected, so the hash must fold in numberOfUserQuestions and not just
    // the id.
    EXPECT_NE(std::hash<QuizListItem>{}(a), std::hash<QuizListItem>{}(b));
}

}  // namespace
}  // namespace trainer
