#pragma once

// The surroundings of the quiz pages' tests: the screen fixture with the shipped quiz, runs
// recorded through the engine into the temporary documents folder, a fresh engine over the
// stored files to compare with, and the answers to the pages' confirmation dialogs.

#include <QLabel>
#include <memory>
#include <vector>

#include "domain/content/quiz.h"
#include "domain/training/quiz_result.h"
#include "tests/app/support/screen_fixture.h"

namespace trainer {
class QuizStatisticManager;
}

namespace trainer::testing {

class PagesFixture : public ScreenFixture {
protected:
    PagesFixture();

    // A new, initialised engine over the quiz's stored statistics.
    std::shared_ptr<QuizStatisticManager> engine();
    // Records a run of the quiz's first questions (true: answered correctly) and applies it to
    // the stored statistics.
    QuizResult recordAnswers(const std::vector<bool>& correct, QuizMode mode = QuizMode::TRAINING,
                             int secondsEach = 10);

    // The text of the page's label of that object name (empty when there is none).
    QString labelText(const char* objectName) const;
    // Answers the open confirmation dialog.
    void answerDialog(bool confirm);

    Quiz quiz;
};

}  // namespace trainer::testing
