/*
 * Removes one question from the user's own stored content of a quiz and, once that step has taken,
 * has the statistics manager drop the question's statistics. Loading, erasing and saving all
 * happen under the quiz data lock, and saving goes through saveQuiz. The result is false when the
 * question is absent or this step fails, while unreadable content is passed on as
 * UserContentUnavailable. A failed save still counts as a deletion when a fresh load reads the
 * content without the question.
 */
#include "domain/content/quiz_manager.h"

#include <algorithm>

#include "domain/content/quiz_content_log.h"
#include "domain/content/quiz_data_lock.h"
#include "domain/content/user_quiz_reader.h"
#include "domain/training/quiz_statistic_manager.h"

namespace trainer {
namespace {

// Whether the user's stored content still holds the question; true also when it cannot be read.
bool stillStored(const QuizManager& manager, const QuizListItem& entry, int questionId) {
    const LoadedQuiz stored = manager.loadUserQuizContent(entry);
    return !stored.userContentLoaded ||
           std::ranges::any_of(stored.quiz.questions,
                               [&](const Question& question) { return question.id == questionId; });
}

}  // namespace

bool QuizManager::deleteUserQuestionAndCleanup(const QuizListItem& entry, int questionId,
                                               QuizStatisticManager& statistics) const {
    const std::string id = std::to_string(questionId);
    const std::string quizId = std::to_string(entry.id);
    logQuizContent("Attempting to delete question " + id + " for quiz " + quizId);
    try {
        const auto lock = lockQuizData();
        LoadedQuiz own = loadUserQuizContent(entry);
        // Called only for its check: unloaded or unreadable user content throws
        // UserContentUnavailable here, which reaches the caller instead of becoming false.
        readableUserContent(fileStem(entry), own.userContentLoaded);
        // Every question with that id is erased; zero erased means the user's content never held
        // it.
        if (own.quiz.questions.eraseIf(
                [&](const Question& question) { return question.id == questionId; }) == 0) {
            logQuizContent("Question " + id + " not found in user content for quiz " + quizId +
                           ". Cannot delete.");
            return false;
        }
        try {
            saveQuiz(own);
            logQuizContent("Successfully saved user quiz CSV after removing question " + id);
        } catch (const std::exception& error) {
            // A save that fails once the questions file no longer holds the question (at the
            // metadata, a sync) has deleted it all the same: its statistics go with it.
            if (stillStored(*this, entry, questionId)) {
                // Content that cannot be read counts as still holding the question, so the save
                // error goes on to the outer handlers.
                throw;
            }
            logQuizContent("Deleted question " + id + " although its save failed afterwards",
                           error.what());
        }
    } catch (const UserContentUnavailable&) {
        // Caught before the general handler so that it reaches the caller instead of turning into
        // false.
        throw;
    } catch (const std::exception& error) {
        logQuizContent("Error during deleteUserQuestionAndCleanup for question " + id,
                       error.what());
        return false;
    }
    // The lock was released at the end of the try block; a cleanup failure is only logged, and the
    // result stays true.
    try {
        statistics.deleteStatsForQuestion(questionId);
        logQuizContent("Successfully triggered statistics cleanup for question " + id);
    } catch (const std::exception& error) {
        logQuizContent("Error during statistics cleanup for question " + id, error.what());
    }
    return true;
}

}  // namespace trainer
