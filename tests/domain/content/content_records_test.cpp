/*
 * Tests the content record types Question, QuestionCategory, Explanation, Answer and Quiz. It
 * covers how each decides whether it was created by the user, how equality and hashing treat the
 * order of answers, questions and supporting documents, and the exact text and JSON forms written
 * for them. Records are built with designated initialisers, so fields left out keep their
 * defaults.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "domain/content/quiz.h"
#include "domain/support/json_reading.h"

namespace trainer {
namespace {

// Two answers with ids 1 and 3, so a swap changes their order.
Question questionWith(int id, std::optional<std::string> parameters) {
    return {.id = id,
            .text = "Which layer routes packets?",
            .parameters = std::move(parameters),
            .answers = {{.id = 1, .isCorrect = true, .text = "Network"},
                        {.id = 3, .isCorrect = false, .text = "Session"}}};
}

// Only the parameters decide: text containing "author:app" anywhere means shipped, other text
// (even empty) means user-created, and no parameters means shipped; the id plays no part, as the
// 10005 cases show.
TEST(Question, UserCreatedByTheAuthorMarkerAlone) {
    const struct {
        std::optional<std::string> parameters;
        int id;
        bool userCreated;
    } cases[] = {
        {"author:app", 5, false},           {"author:app", 10005, false},
        {"level:2;author:app;x", 5, false}, {"author:user", 5, true},
        {"anything else", 5, true},         {"", 5, true},
        {std::nullopt, 10005, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(questionWith(c.id, c.parameters).isUserCreated(), c.userCreated)
            << c.parameters.value_or("<none>") << " id " << c.id;
    }
}

// Categories and explanations, unlike questions, decide by id: 10000 and above is user-created,
// 9999 is not.
TEST(QuestionCategory, UserCreatedFromIdTenThousand) {
    EXPECT_TRUE(QuestionCategory{.id = 10000}.isUserCreated());
    EXPECT_FALSE(QuestionCategory{.id = 9999}.isUserCreated());
    EXPECT_TRUE(Explanation{.id = 10000}.isUserCreated());
    EXPECT_FALSE(Explanation{.id = 9999}.isUserCreated());
}

TEST(Question, EqualityAndHashFollowAnswerOrder) {
    const Question question = questionWith(1, "author:app");
    Question copy = question;
    EXPECT_EQ(copy, question);
    EXPECT_EQ(std::hash<Question>{}(copy), std::hash<Question>{}(question));

    // Swapping the two answers changes both equality and the hash, so answer order is part of a
    // question's identity.
    std::swap(copy.answers[0], copy.answers[1]);
    EXPECT_NE(copy, question);
    EXPECT_NE(std::hash<Question>{}(copy), std::hash<Question>{}(question));
}

TEST(Quiz, QuestionsInAnotherOrderMakeAnotherQuiz) {
    const Quiz quiz{.id = 8,
                    .name = "Networking",
                    .questions = {questionWith(1, "author:app"), questionWith(2, "author:app")}};
    Quiz reordered = quiz;
    // Questions are a ContentList, so writing to them goes through edit.
    std::swap(reordered.questions.edit(0), reordered.questions.edit(1));
    EXPECT_NE(reordered, quiz);

    // A copy is independent: changing it leaves the original as it was.
    Quiz changed = quiz;
    changed.questions.edit(0).text = "Changed";
    EXPECT_EQ(quiz.questions[0].text, "Which layer routes packets?");

    // Two equal quizzes collapse into one set entry and the reordered quiz stays separate, giving
    // 2.
    const std::unordered_set<Quiz> set{quiz, quiz, reordered};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Quiz, SupportingDocumentsCompareByEntriesWhateverTheirOrder) {
    const SupportingDocumentDetail glossary{.title = "Glossary", .name = "glossary"};
    const SupportingDocumentDetail map{
        .title = "Map", .name = "mindmap", .displayType = DocumentDisplayType::mindmap};
    // The same two entries given in opposite order; equality and hash ignore the order of
    // insertion.
    const Quiz a{.supportingDocuments = {{"glossary", glossary}, {"map", map}}};
    const Quiz b{.supportingDocuments = {{"map", map}, {"glossary", glossary}}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<Quiz>{}(a), std::hash<Quiz>{}(b));
    EXPECT_EQ(a.supportingDocuments.entries().front().first, "glossary");

    Quiz c = a;
    // set on an existing key replaces its value, which makes the quiz unequal to the original.
    c.supportingDocuments.set("map", glossary);
    EXPECT_NE(c, a);
    EXPECT_EQ(c.supportingDocuments.entries().back().first, "map");
}

TEST(Answer, TextFormListsFieldsInOrder) {
    const Answer answer{.id = 1, .isCorrect = true, .text = "Network", .score = 0};
    EXPECT_EQ(answer.toString(), "Answer(id: 1, isCorrect: true, text: Network, score: 0)");
    // Fields not set print as their defaults: an empty ref as nothing and an absent imagename as
    // null.
    const Explanation explanation{.id = 3, .name = "DNS", .text = "t"};
    EXPECT_EQ(explanation.toString(),
              "Explanation(id: 3, name: DNS, text: t, ref: , imagename: null, inGlossar: false)");
}

TEST(Question, JsonUsesFieldNamesAndStoredEnumNames) {
    Question question = questionWith(4, "author:user");
    question.questionType = QuestionType::MULTIPLE_CHOICE;
    question.difficulty = QuestionDifficulty::VERY_EASY;
    // Leaves only the first answer, keeping the expected JSON short.
    question.answers.resize(1);
    // Keys are the field names, enums are written by their stored names, and absent URLs are
    // written as null.
    EXPECT_EQ(question.toJson().dump(),
              R"({"id":4,"questionCategoryId":0,"questionType":"MULTIPLE_CHOICE",)"
              R"("difficulty":"VERY_EASY","text":"Which layer routes packets?",)"
              R"("parameters":"author:user","imageUrl":null,"audioUrl":null,"videoUrl":null,)"
              R"("explanationId":0,"score":0,"mandatory":false,)"
              R"("answers":[{"id":1,"isCorrect":true,"text":"Network","score":0}]})");
}

TEST(Quiz, JsonWritesSnakeCaseKeysAndQuestionTypesInCapitals) {
    const Quiz quiz{
        .id = 8,
        .name = "Networking",
        .language = "en",
        .percentageToPassExam = 70.0,
        .timeForExam = 60,
        .questionsInExam = 40,
        .allowedQuestionTypes = {QuestionType::SINGLE_CHOICE, QuestionType::MULTIPLE_CHOICE},
        .maxNumberOfAnswers = 5,
        .supportingDocuments = {{"glossary", {.title = "Glossary", .name = "g"}}}};
    // Quiz keys are snake case, 70.0 keeps its decimal point, and a supporting document without a
    // display type is written as "external" with a null extension.
    EXPECT_EQ(
        quiz.toJson().dump(),
        R"({"id":8,"name":"Networking","quiz_category_id":0,"language":"en",)"
        R"("questions":[],"explanations":[],"categories":[],"can_be_exported":false,)"
        R"("percentage_to_pass_exam":70.0,"time_for_exam":60,"enumerator_id":0,)"
        R"("questions_in_exam":40,"allowed_question_types":["SINGLE_CHOICE","MULTIPLE_CHOICE"],)"
        R"("max_number_of_answers":5,"supporting_documents":{"glossary":)"
        R"({"title":"Glossary","name":"g","display_type":"external","extension":null}}})");
}

}  // namespace
}  // namespace trainer
