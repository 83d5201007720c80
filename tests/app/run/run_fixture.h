#pragma once

// The surroundings of the run screens' tests: quizzes built in code (questions whose first answer
// is right, categories, explanations, exam settings), their statistics engine made over the
// screen fixture's documents folder and handed to the start screen through its entry, and the
// steps a learner takes on the quiz screen: tapping answer cards, submitting, moving on.

#include <memory>
#include <vector>

#include "app/run/quiz_run.h"
#include "domain/content/quiz.h"
#include "tests/app/support/screen_fixture.h"

namespace trainer {
class QuizScreen;
class QuizStatisticManager;
class RunResultDialog;
}  // namespace trainer

namespace trainer::testing {

inline constexpr int kCodeQuizId = 41;

// One entry per category (ids 1, 2, ...), holding that many questions; question ids count from
// 101 across the categories. Every question has four answers, ids 1 to 4, the first right. The
// exam takes 60 minutes, 4 questions and a pass mark of 70.
Quiz codeQuiz(const std::vector<int>& questionsPerCategory);

class RunFixture : public ScreenFixture {
protected:
    // The quiz's engine, initialised, and given to every screen that asks for its statistics.
    std::shared_ptr<QuizStatisticManager> provideStatistics(const Quiz& quiz);
    // Opens the quiz screen as the start screen does, over the quiz's provided engine.
    QuizScreen* openRun(const Quiz& quiz, std::vector<int> questionIds, QuizParameters parameters,
                        QuizMode mode = QuizMode::TRAINING);
    QuizScreen* quizScreen() const;

    // Taps the shown question's right answers, or one wrong answer, on their cards.
    void chooseAnswers(bool correct);
    void submit();
    // Chooses, submits and, when the run reveals, presses Next.
    void answer(bool correct);
    RunResultDialog* resultDialog() const;
    // Like saveScreenshots, with the open dialog drawn over the dimmed page.
    void saveDialogScreenshots(QWidget* dialog, const QString& name);

    std::shared_ptr<QuizStatisticManager> statistics;
};

// Training parameters that stop as given and reveal or not.
QuizParameters trainingParameters(StopCondition stop, bool reveal, int questions = 10);

}  // namespace trainer::testing
