/*
 * Builds quizzes in code and drives runs on the quiz screen for the run screens' tests.
 * provideStatistics makes a statistics engine from the environment held in the fixture's state,
 * initialises it and keeps it in the `statistics` member. It also overrides the provider for the
 * quiz's key, so any screen that asks for that key gets the same engine. openRun makes the engine
 * only when none is held yet, then pushes the quiz route with the quiz, ids, parameters, mode and
 * engine. A learner's step is chooseAnswers, then submit, then Next when it is offered. Each click
 * is followed by settle so that the next lookup sees the updated screen.
 */
#include "tests/app/run/run_fixture.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>

#include "app/run/answer_card.h"
#include "app/run/quiz_screen.h"
#include "app/run/run_result_dialog.h"
#include "app/shell/app_theme.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/icon_button.h"
#include "domain/content/quiz_keys.h"
#include "domain/training/quiz_statistic_manager.h"
#include "state/quiz_statistic_provider.h"

namespace trainer::testing {

// Category ids are the index plus one, and question ids run on across categories from 101. For
// example, {3, 17} gives category 1 with questions 101 to 103 and category 2 with 104 to 120.
// Every category asks 2 exam questions, whatever its size.
Quiz codeQuiz(const std::vector<int>& questionsPerCategory) {
    Quiz quiz{.id = kCodeQuizId,
              .name = "Harbour Signals",
              .language = "en",
              .percentageToPassExam = 70.0,
              .timeForExam = 60,
              .questionsInExam = 4};
    // The inner loop's increment advances this, so the ids continue in the next category instead
    // of starting again.
    int nextId = 101;
    for (std::size_t c = 0; c < questionsPerCategory.size(); ++c) {
        const int categoryId = static_cast<int>(c) + 1;
        quiz.categories.push_back(
            {.id = categoryId,
             .name = "Signal group " + std::to_string(categoryId),
             .numberOfQuestionsInExam = 2,
             .description = "Flags and lights of group " + std::to_string(categoryId) + "."});
        for (int q = 0; q < questionsPerCategory[c]; ++q, ++nextId) {
            Question question{.id = nextId,
                              .questionCategoryId = categoryId,
                              .text = "Which signal is number " + std::to_string(nextId) + "?",
                              .score = 1};
            // Only answer 1 is right. chooseAnswers(true) therefore taps one card, and
            // chooseAnswers(false) taps card 2.
            for (int answer = 1; answer <= 4; ++answer) {
                question.answers.push_back({.id = answer,
                                            .isCorrect = answer == 1,
                                            .text = "Signal " + std::to_string(nextId) +
                                                    " choice " + std::to_string(answer)});
            }
            quiz.questions.push_back(std::move(question));
        }
    }
    return quiz;
}

// Starts from QuizParameters' defaults and changes only the stop condition, the reveal flag and
// the session length.
QuizParameters trainingParameters(StopCondition stop, bool reveal, int questions) {
    QuizParameters parameters;
    parameters.currentStopCondition = stop;
    parameters.showCorrectOnSubmit = reveal;
    parameters.questionsInSession = questions;
    return parameters;
}

// The override is registered under quizKey(quiz, 0, 0), which is the key the start screen's
// lookups must match. The environment provider must already hold a value, since value() is read
// without a check.
std::shared_ptr<QuizStatisticManager> RunFixture::provideStatistics(const Quiz& quiz) {
    statistics = std::make_shared<QuizStatisticManager>(
        quiz.questions, quiz.id, state.read(statisticsEnvironmentProvider).value());
    statistics->initializeStatistics();
    // The lambda captures its own shared_ptr, so the override keeps this engine even if the member
    // is later replaced.
    const auto engine = statistics;
    state.overrideWith(quizStatisticManagerProvider(quizKey(quiz, 0, 0)),
                       [engine](Ref&) { return engine; });
    return statistics;
}

QuizScreen* RunFixture::openRun(const Quiz& quiz, std::vector<int> questionIds,
                                QuizParameters parameters, QuizMode mode) {
    // An engine provided earlier is kept, so a test can first provide one over another question
    // set.
    if (!statistics) {
        provideStatistics(quiz);
    }
    // The route is "/quiz/" followed by the id, for example "/quiz/41" for codeQuiz.
    router.push("/quiz/" + std::to_string(quiz.id),
                RouteArguments{{"quiz", quiz},
                               {"questionIds", std::move(questionIds)},
                               {"parameters", std::move(parameters)},
                               {"mode", mode},
                               {"statisticManager", statistics}});
    settle();
    return quizScreen();
}

QuizScreen* RunFixture::quizScreen() const {
    return qobject_cast<QuizScreen*>(currentPage());
}

// When correct is true, every right answer is tapped. When it is false, only the first wrong
// answer is tapped before returning, which is card 2 for codeQuiz.
void RunFixture::chooseAnswers(bool correct) {
    const Question& question = quizScreen()->run()->currentQuestion();
    for (const Answer& answer : question.answers) {
        if (answer.isCorrect == correct) {
            click(find<AnswerCard>(("answerCard_" + std::to_string(answer.id)).c_str()));
            if (!correct) {
                return;
            }
        }
    }
}

void RunFixture::submit() {
    click(find<IconButton>("submitButton"));
    settle();
}

// Next is pressed only when it is visible and enabled, as in runs that reveal the answer.
// Otherwise submitting alone moves on.
void RunFixture::answer(bool correct) {
    chooseAnswers(correct);
    submit();
    auto* next = find<IconButton>("nextButton");
    if (next && next->isVisible() && next->isEnabled()) {
        click(next);
        settle();
    }
}

// Null while no dialog with that object name is open.
RunResultDialog* RunFixture::resultDialog() const {
    return openDialog<RunResultDialog>("resultDialog");
}

}  // namespace trainer::testing

namespace trainer::testing {

// The ASSERT leaves only this helper, and the calling test goes on.
void RunFixture::saveDialogScreenshots(QWidget* dialog, const QString& name) {
    ASSERT_NE(dialog, nullptr);
    // Pictures go into a folder under the build's bin directory; mkpath creates it when it is
    // missing.
    const QString folder = QString(TRAINER_BUILD_BIN_DIR) + "/screenshots";
    QDir().mkpath(folder);
    // One picture per theme, light first, each named with a -light or -dark suffix.
    for (const ThemeData* theme : {&AppTheme::lightTheme(), &AppTheme::darkTheme()}) {
        AppTheme::apply(*qApp, *theme);
        settle();
        QPixmap page = host.grab();
        QPainter painter(&page);
        // Black at alpha 110 dims the page behind the dialog.
        painter.fillRect(page.rect(), QColor(0, 0, 0, 110));
        const QPixmap box = dialog->grab();
        // The dialog's picture is centred on the page; for example, a 1000-wide page and a
        // 400-wide dialog put it at x 300.
        painter.drawPixmap((page.width() - box.width()) / 2, (page.height() - box.height()) / 2,
                           box);
        painter.end();
        const QString file = folder + "/" + name + (theme->isDark ? "-dark" : "-light") + ".png";
        EXPECT_TRUE(page.save(file)) << file.toStdString();
    }
    // Applies the light theme again, because the theme is set on the whole application and later
    // steps expect it.
    AppTheme::apply(*qApp, AppTheme::lightTheme());
    settle();
}

}  // namespace trainer::testing
