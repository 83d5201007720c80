/*
 * Builds the texts of a small quiz and writes them into a temporary assets tree laid out as an
 * installation ships it. shippedMetadata and questionRow make the parts that tests vary.
 * shippedFiles joins them with the headers into CSV texts whose rows are separated by CRLF.
 * installShippedQuiz writes those texts and a quiz list under data/quizzes.
 */
#include "tests/support/quiz_test_files.h"

#include "domain/support/json_reading.h"
#include "tests/support/temporary_folder.h"

namespace trainer::testing {

// The fields follow kQuestionHeader: category 1, SINGLE_CHOICE, difficulty 3, explanation 1,
// CORRECTANSWERS 2 (so "No" is the key), score 1, not mandatory. Text and author go in unquoted,
// so neither may hold a comma.
std::string questionRow(int id, const std::string& text, const std::string& author) {
    return std::to_string(id) + ",1,SINGLE_CHOICE,3," + text + ",author:" + author +
           ",1,2,Yes,No,Maybe,1,false";
}

Json shippedMetadata(const std::string& name) {
    return Json{{"id", 8},
                {"name", name},
                {"language", "en"},
                {"percentage_to_pass_exam", 70.0},
                {"time_for_exam", 60},
                {"questions_in_exam", 12},
                {"allowed_question_types", Json::array({"single_choice", "multiple_choice"})},
                {"supporting_documents", Json::object()}};
}

QuizFiles shippedFiles(const Json& metadata) {
    // Each CSV text ends with its last row and no trailing line break; the metadata is the JSON
    // dumped as one text.
    return {metadata.dump(),
            kCategoryHeader + "\r\n1,Addressing,30,0,IPv4,,topic\r\n2,Routing,10,1,Paths,,topic",
            kExplanationHeader + "\r\n1,Bits,An IPv4 address has 32 bits.,,RFC 791,false",
            kQuestionHeader + "\r\n" + questionRow(1, "One", "app") + "\r\n" +
                questionRow(2, "Two", "app") + "\r\n" + questionRow(3, "Three", "app")};
}

void installShippedQuiz(const TemporaryFolder& folder, const std::filesystem::path& assets,
                        const std::string& quizList, const QuizFiles& files) {
    // Each content file is named after kTestStem with its own suffix inside quiz_data, and the
    // list sits beside that folder.
    const std::filesystem::path quizzes = assets / "data/quizzes";
    const std::string stem = kTestStem;
    folder.write(quizzes / "quiz_data" / (stem + "-metadata.json"), files.metadata);
    folder.write(quizzes / "quiz_data" / (stem + "-categories.csv"), files.categories);
    folder.write(quizzes / "quiz_data" / (stem + "-explanations.csv"), files.explanations);
    folder.write(quizzes / "quiz_data" / (stem + "-questions.csv"), files.questions);
    folder.write(quizzes / "quiz_list.json", quizList);
}

QuizListItem entry(int id, const std::string& name, const std::string& language) {
    QuizListItem item;
    item.id = id;
    item.quizname = name;
    item.language = language;
    return item;
}

std::vector<int> questionIds(const Quiz& quiz) {
    std::vector<int> ids;
    for (const Question& question : quiz.questions) {
        ids.push_back(question.id);
    }
    return ids;
}

}  // namespace trainer::testing
