#pragma once

// Reads the user's own content of a quiz: the plain files named by the quiz's file stem in the
// user's quiz folder.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "domain/content/quiz.h"

namespace trainer {

// A content file that held rows its reader could not take, with why.
struct IncompleteFile {
    std::filesystem::path file;
    std::string reason;
};

struct StoredUserQuiz {
    Quiz quiz;
    // Files that a save must keep aside before writing over them, or the rows that did not read
    // would be lost.
    std::vector<IncompleteFile> incompleteFiles;
};

// None when the user's metadata file of the stem does not exist (the CSV files are then not
// looked at); a CSV file that does not exist gives an empty list. Throws on any failure (a file
// that cannot be read, bad JSON, a failing categories or explanations row, a file with rows of
// which none reads, an unsafe stem); the failure of a file is a FileError that names the file and
// the reason.
std::optional<StoredUserQuiz> readUserQuiz(const std::filesystem::path& quizFolder,
                                           const std::string& stem);

}  // namespace trainer
