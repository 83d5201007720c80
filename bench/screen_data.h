#pragma once

// The stored data that a screen benchmark opens, written through the program's own stores: own
// questions of the shipped quiz, a quiz of the user's with many questions, a long run history,
// learning records, and an import file whose every row is rejected.

#include <string>

#include "domain/content/quiz.h"

namespace trainer {
class QuizStatisticManager;
}

namespace trainer::bench {

// The shipped quiz with `count` own questions stored after its own, spread over its categories.
Quiz shippedQuizWithOwnQuestions(int count);

// A quiz the user made, with `questionCount` questions in `categoryCount` categories.
Quiz ownQuiz(int questionCount, int categoryCount);

// The quiz's sessions file with `count` runs, a day apart.
void storeRuns(const Quiz& quiz, int count);

// Applies twenty runs of twenty answers each, spread over the quiz, to its learning records.
void applySampleRuns(const Quiz& quiz, QuizStatisticManager& statistics);

// A question import file of `rows` rows that the import rejects, one error line each.
std::string rejectedImportFile(int rows);

}  // namespace trainer::bench
