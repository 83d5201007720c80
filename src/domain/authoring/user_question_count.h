#pragma once

// The quiz selection's recount: each list entry's number of the user's own questions, brought up
// to date from the quiz's stored questions file before the list is shown.

#include <filesystem>
#include <vector>

#include "domain/content/quiz_list_item.h"

namespace trainer {

// For each entry whose stored questions file (in the quiz folder, under the entry's file stem)
// exists and has rows after its header: the rows whose sixth cell (PARAMETERS) contains
// "author:user". Sets the entries whose count differs and returns whether any did. A file that
// cannot be read or counted (a row of fewer than six cells among them) is logged as "Error
// reading questions for quiz " + id + ": " + the failure, and its entry keeps its count.
bool recountUserQuestions(std::vector<QuizListItem>& list, const std::filesystem::path& quizFolder);

}  // namespace trainer
