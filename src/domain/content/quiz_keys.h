#pragma once

// The quiz list entries that screens holding only a quiz build as the key of its per-quiz state,
// so that every screen names the same state in the same way.

#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"

namespace trainer {

// The quiz's id, name and language, the description "An empty default quiz", type Trivia, status
// NEW, no logo, format "csv", editable, and the two counts given.
QuizListItem quizKey(const Quiz& quiz, int numberOfQuestions, int numberOfUserQuestions);

// The key of the dashboard and the screens it opens: 0 questions and the number of the quiz's own
// questions.
QuizListItem dashboardKey(const Quiz& quiz);

}  // namespace trainer
