/*
 * Builds the pages' fixture around the first quiz of the shipped quiz list and gives tests helpers
 * to record runs, read labels and answer confirmation dialogs. engine() makes a new statistics
 * manager from what is stored at that moment. recordAnswers hands one of these to recordRun,
 * together with the fixture's clock.
 */
#include "tests/app/pages/pages_fixture.h"

#include <QPushButton>

#include "app/shell/app_router.h"
#include "app/widgets/confirm_dialog.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/training/quiz_statistic_manager.h"
#include "state/quiz_statistic_provider.h"
#include "tests/app/support/recorded_runs.h"

namespace trainer::testing {

PagesFixture::PagesFixture()
    : quiz(QuizManager(AssetFolder(installedAssets()), AppConfig::instance())
               .build(AppRouter::quizListManager()->loadQuizList().front())
               .quiz) {}

std::shared_ptr<QuizStatisticManager> PagesFixture::engine() {
    // The environment is read from the fixture's state. Calling value() means the provider must
    // already hold data here.
    auto manager = std::make_shared<QuizStatisticManager>(
        quiz.questions, quiz.id, state.read(statisticsEnvironmentProvider).value());
    // Initialised before it is returned, so callers can compute figures at once.
    manager->initializeStatistics();
    return manager;
}

QuizResult PagesFixture::recordAnswers(const std::vector<bool>& correct, QuizMode mode,
                                       int secondsEach) {
    return recordRun(quiz, correct, *engine(), *clock, mode, secondsEach);
}

QString PagesFixture::labelText(const char* objectName) const {
    const auto* label = find<QLabel>(objectName);
    // Returns an empty QString when no label has that name, so tests can compare the text without
    // a null check.
    return label ? label->text() : QString();
}

void PagesFixture::answerDialog(bool confirm) {
    auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
    // A failed fatal assertion returns only from answerDialog. The calling test goes on, with the
    // failure already recorded.
    ASSERT_NE(dialog, nullptr);
    click(confirm ? dialog->confirmButton() : dialog->cancelButton());
    // Settles so that the page's reaction to the answer has run before the test checks it.
    settle();
}

}  // namespace trainer::testing
