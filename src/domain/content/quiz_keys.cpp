/*
 * Builds per-quiz state keys from a Quiz alone; the dashboard key counts the quiz's own questions.
 */
#include "domain/content/quiz_keys.h"

#include <algorithm>

namespace trainer {

QuizListItem quizKey(const Quiz& quiz, int numberOfQuestions, int numberOfUserQuestions) {
    // The status NEW differs from a default-built entry's DRAFT, so a key never equals a default
    // QuizListItem.
    return {.id = quiz.id,
            .quizname = quiz.name,
            .description = "An empty default quiz",
            .quiztype = QuizType::Trivia,
            .quizstatus = QuizStatus::NEW,
            .numberOfQuestions = numberOfQuestions,
            .numberOfUserQuestions = numberOfUserQuestions,
            .logo = "",
            .format = "csv",
            .allowEdit = true,
            .language = quiz.language};
}

QuizListItem dashboardKey(const Quiz& quiz) {
    // Counts over the whole list, shipped and own alike; a quiz with 30 shipped and 4 own
    // questions gives counts 0 and 4.
    const auto own =
        std::count_if(quiz.questions.begin(), quiz.questions.end(),
                      [](const Question& question) { return question.isUserCreated(); });
    return quizKey(quiz, 0, static_cast<int>(own));
}

}  // namespace trainer
