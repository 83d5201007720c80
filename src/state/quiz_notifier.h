#pragma once

// The complete quiz of a quiz list entry for the screens: `quizProvider`, keyed by the entry,
// holds a QuizNotifier whose state turns to loaded only once the quiz's statistics entry of the
// same key is initialised (read once, not followed), and which saves or deletes one of the user's
// own questions together with its statistics. Released, with its notifier, when no screen
// observes it.

#include <memory>
#include <optional>
#include <string>

#include "domain/authoring/explanation_edit.h"
#include "domain/content/quiz_list_item.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/save_outcome.h"
#include "state/notifier.h"
#include "state/notifier_provider.h"

namespace trainer {

class QuizNotifier : public Notifier<LoadedQuiz> {
public:
    // manager: the shared QuizManager of quizManagerProvider.
    QuizNotifier(QuizListItem key, std::shared_ptr<QuizManager> manager);

    // Builds the quiz, then waits once for the statistics entry of the key to be initialised.
    // Fails with the error of either.
    LoadedQuiz build(Ref& ref) override;

    // Adds the question (an id the quiz lacks) or replaces the question of its id, stores the
    // user's content, brings the statistics in line (and for a new question checks the user
    // question achievements, whose failure is logged) and reloads. Says how the save ended as a
    // fresh start reads it: stored once the questions file holds the question (saveQuiz),
    // notDurable when a file that holds it could not be synced, notStored when the quiz is not
    // loaded and after a failure, also a refused save. The quiz is read again as stored
    // afterwards, so only a reload that fails puts the entry into an error. The explanation the
    // edit brings, when it brings one, is stored with it (applyExplanationEdit).
    SaveOutcome saveUserQuestion(const Question& question, const ExplanationEdit& explanation = {});

    // Deletes one of the user's stored questions with its statistics and reloads. True when it
    // was deleted and the quiz is loaded again; false, changing nothing, while the quiz or its
    // statistics are not loaded, or when the question is not the user's. After a failure, also a
    // refused deletion, the quiz is read again as stored, as after a failed save.
    bool deleteUserQuestion(int questionId);

private:
    LoadedQuiz loadQuiz() const;
    void logLoaded() const;
    void reload();
    void syncStatistics(const Quiz& quiz, int questionId, bool isNew);

    QuizListItem m_key;
    std::string m_quizId;  // for log lines
    std::shared_ptr<QuizManager> m_manager;
    std::optional<LoadedQuiz> m_built;  // while the statistics entry is awaited
};

extern const NotifierProvider<QuizNotifier, QuizListItem> quizProvider;

}  // namespace trainer
