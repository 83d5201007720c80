// The quiz selection's recount of the user's own questions from the stored questions files.

#include "domain/authoring/user_question_count.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

// Fifteen columns; PARAMETERS is the sixth, which is where the recount looks for the author.
const std::string kHeader =
    "ID,CATEGORY,QUESTIONTYPE,DIFFICULTY,QUESTION,PARAMETERS,EXPLANATION,CORRECTANSWERS,ANSWER1,"
    "ANSWER2,ANSWER3,ANSWER4,ANSWER5,SCORE,MANDATORY";

// Fills every header column, so a row differs from another only in its id and parameters.
std::string row(int id, const std::string& parameters) {
    return std::to_string(id) + ",1,SINGLE_CHOICE,MODERATE,Question," + parameters +
           ",0,1,Yes,No,,,,1,false";
}

std::string file(const std::vector<std::string>& rows) {
    // Rows follow the header, each after a CRLF, with no line break after the last row.
    std::string text = kHeader;
    for (const std::string& line : rows) {
        text += "\r\n" + line;
    }
    return text;
}

QuizListItem listed(int id, const std::string& name, int userQuestions) {
    QuizListItem item;
    item.id = id;
    item.quizname = name;
    item.numberOfUserQuestions = userQuestions;
    return item;
}

class UserQuestionCount : public ::testing::Test {
protected:
    void store(const std::string& stem, const std::string& text) {
        // Each file is stored under its stem with "-questions.csv" appended, directly in the
        // folder given to the recount.
        m_folder.write(stem + "-questions.csv", text);
    }

    testing::TemporaryFolder m_folder;
    testing::LogCapture m_logs;
};

TEST_F(UserQuestionCount, CountsTheRowsWhoseParametersNameTheUser) {
    // Only rows 3 and 5 name the user; "level:2 author:user" counts as well. Rows with
    // "author:app" or empty parameters do not, so the count is 2.
    store("NetBasics-en", file({row(1, "author:app"), row(2, "author:app"), row(3, "author:user"),
                                row(4, "author:app"), row(5, "level:2 author:user"),
                                row(6, "author:app"), row(7, "")}));
    std::vector<QuizListItem> list{listed(8, "Net Basics", 0)};

    // A true result means a count changed and the list needs saving. The second run finds 2
    // already stored and returns false.
    EXPECT_TRUE(recountUserQuestions(list, m_folder.path()));
    EXPECT_EQ(list.front().numberOfUserQuestions, 2);

    EXPECT_FALSE(recountUserQuestions(list, m_folder.path())) << "already 2: nothing to save";
    EXPECT_EQ(list.front().numberOfUserQuestions, 2);
}

TEST_F(UserQuestionCount, EntriesWithoutRowsToCountKeepTheirCount) {
    // A file holding only the header, and an entry with no file at all, both leave the stored
    // counts as they were.
    store("HeaderOnly-en", kHeader);
    std::vector<QuizListItem> list{listed(1, "Header Only", 5), listed(2, "No File", 3)};

    EXPECT_FALSE(recountUserQuestions(list, m_folder.path()));
    EXPECT_EQ(list[0].numberOfUserQuestions, 5);
    EXPECT_EQ(list[1].numberOfUserQuestions, 3);
}

TEST_F(UserQuestionCount, FileThatCannotBeCountedIsLoggedAndTheOthersAreStillRecounted) {
    // The second row ends after three fields, so this file fails to count. Its entry keeps 7,
    // while the other file still sets its entry from 0 to 1 and makes the result true.
    store("Short-en", file({row(1, "author:user"), "2,1,SINGLE_CHOICE"}));
    store("Good-en", file({row(1, "author:user")}));
    std::vector<QuizListItem> list{listed(4, "Short", 7), listed(5, "Good", 0)};

    EXPECT_TRUE(recountUserQuestions(list, m_folder.path()));
    EXPECT_EQ(list[0].numberOfUserQuestions, 7);
    EXPECT_EQ(list[1].numberOfUserQuestions, 1);
    EXPECT_TRUE(m_logs.contains("Error reading questions for quiz 4: "));
}

}  // namespace
}  // namespace trainer
