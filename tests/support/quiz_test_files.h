#pragma once

// A small shipped quiz "Net Basics" (id 8, English) as content file texts, and the builders the
// content tests share.

#include <filesystem>
#include <string>
#include <vector>

#include "domain/content/encryption_utils.h"
#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"
#include "domain/support/json_reading.h"

namespace trainer::testing {

inline const ContentKeyInputs kTestKey{"4701839260", "esterby"};
inline const std::string kTestStem = "NetBasics-en";

inline const std::string kQuestionHeader =
    "ID,CATEGORY,QUESTIONTYPE,DIFFICULTY,QUESTION,PARAMETERS,EXPLANATION,CORRECTANSWERS,ANSWER1,"
    "ANSWER2,ANSWER3,SCORE,MANDATORY";
inline const std::string kCategoryHeader =
    "ID,NAME,NUMBER_OF_QUESTIONS_IN_EXAM,SORTINDEX,DESCRIPTION,LOGO,TYPE";
inline const std::string kExplanationHeader = "ID,NAME,EXPLANATION,IMAGENAME,REF,IN_GLOSSAR";

// A single-choice question row in category 1 with explanation 1 and the answers Yes, No, Maybe.
std::string questionRow(int id, const std::string& text, const std::string& author);

// The four content files of a quiz, as texts.
struct QuizFiles {
    std::string metadata;
    std::string categories;
    std::string explanations;
    std::string questions;
};

Json shippedMetadata(const std::string& name = "Net Basics");
// Categories 1 and 2, explanation 1 and the shipped questions 1 to 3.
QuizFiles shippedFiles(const Json& metadata = shippedMetadata());

class TemporaryFolder;

// Writes the quiz's files, plain, and the quiz list text into the assets folder `assets` (a path
// below `folder`), as an installation ships them.
void installShippedQuiz(const TemporaryFolder& folder, const std::filesystem::path& assets,
                        const std::string& quizList, const QuizFiles& files = shippedFiles());

QuizListItem entry(int id = 8, const std::string& name = "Net Basics",
                   const std::string& language = "en");

std::vector<int> questionIds(const Quiz& quiz);

}  // namespace trainer::testing
