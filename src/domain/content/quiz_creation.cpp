/*
 * Turns each way createNewQuiz can end into a SaveResult, keeping the entry whenever the quiz
 * exists.
 */
#include "domain/content/quiz_creation.h"

namespace trainer {

QuizCreation createQuiz(const QuizListManager& list, const std::string& name) {
    try {
        return {{}, list.createNewQuiz(name)};
    } catch (const QuizCreatedNotDurable& error) {
        // The quiz was created but not made durable, so its entry is still returned.
        return {{SaveOutcome::notDurable, error.what()}, error.entry()};
    } catch (const std::exception& error) {
        return {{SaveOutcome::notStored, error.what()}};
    }
}

}  // namespace trainer
