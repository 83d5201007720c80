/*
 * Runs the hand-over as two steps queued on the event loop: loadList reads the list and finds the
 * fixed id, then buildQuiz builds that quiz from the installed assets and passes it to m_onBuilt.
 * Each std::exception caught along the way goes through fail, which logs it and shows the line in
 * the stack next to the retry button set up in the constructor.
 */
#include "app/dashboard/fixed_quiz_hand_over.h"

#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shell/localisation.h"
#include "app/shell/screen.h"
#include "app/shell/screen_context.h"
#include "app/widgets/loading_stack.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/log.h"
#include "state/quiz_manager_provider.h"
#include "state/state_container.h"

namespace trainer {

FixedQuizHandOver::FixedQuizHandOver(ScreenContext& context,
                                     std::shared_ptr<const QuizListManager> quizList,
                                     std::function<void(const Quiz&)> onBuilt, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_quizList(std::move(quizList)),
      m_onBuilt(std::move(onBuilt)),
      m_stack(new LoadingStack(new QWidget)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    context.localisation.retranslateWith(this, [this] {
        // Retry restarts from the list load. It is set inside the retranslate callback so the
        // button label follows the language.
        m_stack->setRetry(m_context.localisation.tr("common.retry"), [this] { start(); });
    });
}

void FixedQuizHandOver::start() {
    m_stack->showLoading();
    // Deferring the load lets the spinner paint before the list is read.
    QTimer::singleShot(0, this, &FixedQuizHandOver::loadList);
}

void FixedQuizHandOver::loadList() {
    const int fixedId = AppConfig::instance().fixedQuizId();
    std::vector<QuizListItem> list;
    try {
        list = m_quizList->loadQuizList();
    } catch (const std::exception& error) {
        fail(m_context.localisation.tr("welcome.error.quizList", error.what()));
        return;
    }
    // With duplicate ids the first entry wins.
    const auto entry = std::find_if(list.begin(), list.end(),
                                    [&](const QuizListItem& item) { return item.id == fixedId; });
    if (entry == list.end()) {
        log::debug("WelcomeScreen", "The quiz list has no quiz " + std::to_string(fixedId));
        fail(m_context.localisation.tr("welcome.error.quizMissing", fixedId));
        return;
    }
    // The item is copied into the lambda because the local list is gone by the time it runs.
    QTimer::singleShot(0, this, [this, item = *entry] { buildQuiz(item); });
}

void FixedQuizHandOver::buildQuiz(const QuizListItem& entry) {
    // If another screen now lies on top, the build is dropped with no error, and the stack is left
    // in its loading state.
    if (!isShownOnTop(m_context.router, this)) {
        return;
    }
    try {
        // The manager is rebuilt on each attempt from the assets installed at that moment.
        const QuizManager manager(m_context.state.read(installedAssetsProvider).value(),
                                  AppConfig::instance());
        // m_onBuilt runs inside the try, so an exception it throws is also reported as a build
        // failure.
        m_onBuilt(manager.build(entry).quiz);
    } catch (const std::exception& error) {
        fail(m_context.localisation.tr("welcome.error.quizBuild", error.what()));
    }
}

void FixedQuizHandOver::fail(const QString& line) {
    log::debug("WelcomeScreen", "Could not open the quiz", line.toStdString());
    m_stack->showError(line);
}

}  // namespace trainer
