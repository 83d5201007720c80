#pragma once

// The first files of a quiz that the user creates: header-only categories, explanations and
// questions files in the form their readers read, and the new quiz's metadata.

#include <filesystem>
#include <string>

#include "domain/content/quiz_list_item.h"

namespace trainer {

// Writes the four files of the entry's quiz under the stem into the folder (which must exist), in
// the order categories, explanations, questions, metadata. Throws std::invalid_argument, before
// writing anything, when one of them already exists; UnsafeFileName when the stem would leave the
// folder; FileError when a write fails (the files written before stay).
void writeNewQuizFiles(const std::filesystem::path& folder, const std::string& stem,
                       const QuizListItem& entry);

}  // namespace trainer
