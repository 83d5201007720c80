#pragma once

// The files that a move of one of the user's quizzes to another language leaves under a stem that
// the quiz list does not name: the copies of a move stopped before the list named them, or the
// old files of one stopped after. A move writes the metadata first and removes it last, so while
// any such file is left, the stem's metadata names the quiz and the language, and a later load
// of the list removes them.

#include <array>
#include <filesystem>
#include <vector>

#include "domain/content/quiz_list_item.h"

namespace trainer {

// Removes those of a stem's files (contentFiles: categories, explanations, questions, metadata)
// that exist, in that order, so the metadata goes last; each removal is made durable before the
// next. Throws FileError at the first that
// fails (NotDurableError when it is gone but its folder could not be synced); the rest stay.
void removeQuizFilesMetadataLast(const std::array<std::filesystem::path, 4>& files);

// Removes the files of every stem in the folder that no entry of the list names (ignoring case)
// but whose metadata names one of the user's quizzes (an entry whose id `shipped` lacks) with a
// language that gives that stem with the quiz's name. A stem whose files cannot all be removed
// is logged and left for the next load.
void removeFilesOfStoppedMoves(const std::filesystem::path& folder,
                               const std::vector<QuizListItem>& list,
                               const std::vector<QuizListItem>& shipped);

}  // namespace trainer
