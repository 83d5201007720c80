#pragma once

// The import of the simple format: a CSV file with a header row naming the columns CATEGORY,
// QUESTIONTYPE, QUESTION, CORRECTANSWERS, ANSWER1, ANSWER2 and optionally ID, EXPLANATION, REF,
// SCORE, DIFFICULTY, ANSWER3 to ANSWER5, and one question per further row. Cells are separated by
// commas or, when the header row says so, by semicolons; rows end in CR LF, LF or CR alone; a
// file that is not UTF-8 is Windows-1252 text.

#include <string>
#include <string_view>

#include "domain/content/import_result.h"
#include "domain/content/quiz.h"

namespace trainer {

// The questions of the file's rows, with the categories and explanations that accepted rows
// create, and the report lines. A row that cannot be imported gives an error line and takes
// nothing into the result. A file whose cells are separated by tabs is refused ("Tab-separated
// file"). Throws only on a failure outside the rows (out of memory).
ImportResult importSimpleFormat(std::string_view bytes, const Quiz& quiz);

// A result that imports nothing: the title of the failure and the one line that explains it.
ImportResult failedImport(std::string title, std::string detail);

}  // namespace trainer
