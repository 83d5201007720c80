/*
 * Saves the quiz settings editor's changes in two steps: first a language move through the manager
 * when the quiz's language differs from the list entry's, then the settings update. Each step's
 * outcome is reported separately.
 */
#include "domain/authoring/quiz_settings_save.h"

namespace trainer {

SavedQuizSettings saveQuizSettings(const QuizManager& manager, QuizListItem& entry,
                                   const Quiz& quiz) {
    SavedQuizSettings saved;
    if (quiz.language != entry.language) {
        try {
            entry = manager.changeLanguage(entry.id, quiz.language);
            saved.moved = true;
        } catch (const NotDurableError& error) {
            // The list names the quiz in the new language: the move stands.
            entry.language = quiz.language;
            saved.moved = true;
            saved.language = {SaveOutcome::notDurable, error.what()};
        } catch (const std::exception& error) {
            // A move that fails outright leaves the entry untouched and skips the settings, so
            // both report notStored.
            saved.language = {SaveOutcome::notStored, error.what()};
            saved.settings = {SaveOutcome::notStored, error.what()};
            return saved;
        }
    }
    saved.settings = trySave([&] { manager.updateQuizSettings(quiz); });
    return saved;
}

}  // namespace trainer
