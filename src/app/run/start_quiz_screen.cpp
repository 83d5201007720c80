/*
 * Drives a quiz's start page from two state watches: one for the quiz's stored parameters and one
 * for its statistic manager. Each update is cached, and showBody uses both to choose between an
 * error, the loading view and the tabs. The category choice, the expanded descriptions and the
 * available question count live in the screen, and refreshTraining pushes them to the training
 * tab. Question-count moves go through ParameterUpdates, which is flushed before opening settings,
 * before a start and on hide. A start has two steps: handleQuizStart checks the request and marks
 * the buttons busy, then startRun chooses the questions and pushes the quiz route with the five
 * entries that runSetupOf reads.
 */
#include "app/run/start_quiz_screen.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <string>

#include "app/run/exam_mode_tab.h"
#include "app/run/run_plan.h"
#include "app/run/training_mode_tab.h"
#include "app/shell/parameter_updates.h"
#include "app/shell/route_arguments.h"
#include "app/shell/router.h"
#include "app/widgets/achievement_announcement.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "domain/achievements/achievement_manager.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_keys.h"
#include "domain/support/log.h"
#include "domain/support/text_form.h"
#include "domain/training/quiz_statistic_manager.h"
#include "state/quiz_parameters_provider.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

constexpr const char* kLogSource = "StartQuizScreen";

// The set form lets selected categories be added and removed by id without duplicates.
std::set<int> allCategories(const Quiz& quiz) {
    const std::vector<int> ids = allCategoryIds(quiz);
    return {ids.begin(), ids.end()};
}

}  // namespace

StartQuizScreen::StartQuizScreen(ScreenContext& context, std::shared_ptr<const Quiz> quiz,
                                 QWidget* parent)
    : Screen(context, parent),
      m_quiz(std::move(quiz)),
      m_key(quizKey(*m_quiz, 0, 0)),
      m_tabBar(new QTabBar),
      m_tabs(new QStackedWidget),
      m_updates(std::make_unique<ParameterUpdates>(*this, m_quiz->id)) {
    setObjectName("startQuizScreen");
    m_tabBar->setObjectName("startQuizTabs");
    // There are two empty tabs, index 0 for training and 1 for exam, matching the stack order in
    // buildTabs; retranslate sets their texts.
    m_tabBar->addTab({});
    m_tabBar->addTab({});
    m_tabBar->setExpanding(true);
    // The tab bar switches the stack by index, so tabs and pages must be added in the same order.
    connect(m_tabBar, &QTabBar::currentChanged, m_tabs, &QStackedWidget::setCurrentIndex);
    m_header = makeHeader({.title = QString::fromStdString(m_quiz->name),
                           .showBackButton = true,
                           .actions = {makeHelpButton("start-quiz")},
                           .bottom = m_tabBar,
                           .onBackPressed = [this] { returnToDashboard(*m_quiz); }});
    // buildTabs runs before the watches are set up, so m_training and m_exam already exist when
    // any watch callback reaches them.
    m_body = new LoadingStack(buildTabs());
    m_body->setObjectName("startQuizBody");
    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);

    translateWith([this] { retranslate(); });

    m_parametersWatch = context.state.watch(
        quizParametersProvider(m_quiz->id),
        [this](const AsyncValue<QuizParameters>& parameters) { showParameters(parameters); });
    m_statisticsWatch = context.state.watch(
        quizStatisticManagerProvider(m_key),
        [this](const AsyncValue<std::shared_ptr<QuizStatisticManager>>& statistics) {
            showStatistics(statistics);
        });
}

QWidget* StartQuizScreen::buildTabs() {
    const Localisation& texts = context().localisation;
    m_training = new TrainingModeTab(
        *m_quiz, texts,
        {.selectCategory = [this](int id, bool selected) { setCategorySelected(id, selected); },
         .toggleDescription = [this](int id) { toggleDescription(id); },
         .moveQuestionCount = [this](int count) { moveQuestionCount(count); },
         .openAdvancedSettings = [this] { openAdvancedSettings(); },
         .start = [this] { handleQuizStart(QuizMode::TRAINING); }});
    m_exam = new ExamModeTab(*m_quiz, texts, [this] { handleQuizStart(QuizMode::EXAM); });
    m_tabs->addWidget(m_training);
    m_tabs->addWidget(m_exam);
    return m_tabs;
}

void StartQuizScreen::retranslate() {
    m_tabBar->setTabText(0, text("startQuiz.tabs.training"));
    m_tabBar->setTabText(1, text("startQuiz.tabs.exam"));
    m_training->retranslate();
    m_exam->retranslate();
    showBody();
}

void StartQuizScreen::showParameters(const AsyncValue<QuizParameters>& parameters) {
    // The value is cached so that showBody and questionsInSession can read it whenever the other
    // watch fires.
    m_parameters = parameters;
    if (parameters.hasError()) {
        log::debug(kLogSource, "Error loading quiz parameters", parameters.errorMessage());
    } else if (parameters.hasData()) {
        log::debug("[StartQuizScreen Build - Data] Using currentParameters: usePriorityOrder=" +
                   valueText(parameters.value().usePriorityOrder) +
                   ", order=" + valueText(parameters.value().questionPriorityOrder));
    }
    showBody();
}

void StartQuizScreen::showStatistics(
    const AsyncValue<std::shared_ptr<QuizStatisticManager>>& statistics) {
    m_statistics = statistics;
    // Only the statistics' loading state is kept here; showBody reads the parameters' loading
    // state straight from m_parameters.
    m_isLoading = statistics.isLoading();
    if (statistics.hasError()) {
        log::debug(kLogSource, "Error initializing statisticManager from provider: " +
                                   statistics.errorMessage());
        // Dropping the manager makes showBody report the statistics error and makes startRun stop.
        m_statisticManager.reset();
    } else if (statistics.hasData()) {
        m_statisticManager = statistics.value();
        // Each new statistics value resets the selection to every category, so earlier choices are
        // lost.
        m_selectedCategoryIds = allCategories(*m_quiz);
        m_training->setPerformances(m_statisticManager->calculateCategoryStatistics());
        // recount must follow the selection reset so that the count shown matches it.
        recount();
    }
    showBody();
}

// The parameters decide first; then the statistics, which a run cannot do without.
void StartQuizScreen::showBody() {
    // A parameters error wins even while the statistics are still loading. Once both are loaded, a
    // missing manager is reported with the statistics' error message.
    if (m_parameters.hasError()) {
        m_body->showError(text("startQuiz.errorLoadingSettings",
                               QString::fromStdString(m_parameters.errorMessage())));
    } else if (m_parameters.isLoading() || m_isLoading) {
        m_body->showLoading();
    } else if (!m_statisticManager) {
        m_body->showError(text("startQuiz.errorLoadingStatistics",
                               QString::fromStdString(m_statistics.errorMessage())));
    } else {
        // The tab is refreshed before it becomes visible, so it never shows stale choices.
        refreshTraining();
        m_body->showContent();
    }
}

void StartQuizScreen::recount() {
    m_availableQuestionCount = trainer::availableQuestionCount(*m_quiz, m_selectedCategoryIds);
}

void StartQuizScreen::refreshTraining() {
    m_training->showChoice(m_selectedCategoryIds, m_expandedCategoryIds, questionsInSession(),
                           m_availableQuestionCount);
}

StartQuizScreen::~StartQuizScreen() = default;

int StartQuizScreen::questionsInSession() const {
    const std::optional<QuizParameters> shown = m_updates->shown(m_parameters);
    // Before any parameters exist, the count reads 0.
    return shown ? shown->questionsInSession : 0;
}

void StartQuizScreen::setCategorySelected(int categoryId, bool selected) {
    if (selected) {
        m_selectedCategoryIds.insert(categoryId);
    } else {
        m_selectedCategoryIds.erase(categoryId);
    }
    recount();
    refreshTraining();
}

void StartQuizScreen::toggleDescription(int categoryId) {
    // erase returns the number of elements removed, so an expanded id collapses and a collapsed
    // one expands.
    if (!m_expandedCategoryIds.erase(categoryId)) {
        m_expandedCategoryIds.insert(categoryId);
    }
    refreshTraining();
}

// Shown at once; saved once the moves have stopped for a moment.
void StartQuizScreen::moveQuestionCount(int count) {
    std::optional<QuizParameters> parameters = m_updates->shown(m_parameters);
    // Moves that arrive before the parameters are ignored.
    if (!parameters) {
        return;
    }
    parameters->questionsInSession = count;
    m_updates->submit(std::move(*parameters));
    // refreshTraining reads the count through m_updates->shown, so the new count appears before it
    // is saved.
    refreshTraining();
}

void StartQuizScreen::openAdvancedSettings() {
    // Pending moves are saved first, so the settings page starts from the latest count.
    m_updates->flush();
    log::debug("Pushing /training-settings with QuizListItem: " + std::to_string(m_quiz->id));
    context().router.push("/training-settings", m_key);
}

void StartQuizScreen::handleQuizStart(QuizMode mode) {
    // m_isStarting blocks a second press while a start is pending. A press also does nothing once
    // the screen is no longer shown or while it has no parameters.
    if (m_isStarting || !isStillShown() || !m_parameters.hasData()) {
        return;
    }
    m_updates->flush();
    const QuizParameters& stored = m_parameters.value();
    // Only a training run in priority order needs kMinimumTrainingRun available questions. Exams
    // and unordered training runs are not checked here.
    if (mode == QuizMode::TRAINING && stored.usePriorityOrder &&
        m_availableQuestionCount < kMinimumTrainingRun) {
        showNotEnoughQuestionsDialog();
        return;
    }
    m_isStarting = true;
    m_training->setStarting(true);
    m_exam->setStarting(true);
    // The press ends before the run starts, so the button shows that it is busy.
    QTimer::singleShot(0, this, [this, mode] { startRun(mode); });
}

void StartQuizScreen::showTabOf(QuizMode mode) {
    m_tabBar->setCurrentIndex(mode == QuizMode::EXAM ? 1 : 0);
}

void StartQuizScreen::startRun(QuizMode mode) {
    // The parameters can be lost between the press and this deferred call; in that case the
    // buttons are released before returning.
    if (!m_parameters.hasData()) {
        finishStart();
        return;
    }
    AchievementAnnouncement announcement(this, context().router, context().localisation);
    try {
        // The manager is built only for this one unlock and is not kept.
        AchievementManager(m_quiz->id, AppConfig::instance().resultsPath(), *context().clock)
            .unlockAchievement(AchievementType::firstQuizStarted, &announcement);
    } catch (const std::exception& error) {
        // A record that cannot be written never keeps the learner from a run.
        log::severe(kLogSource, "Could not unlock firstQuizStarted", error.what());
    }

    // The parameters are copied so that the exam and training changes below never touch the cached
    // value.
    QuizParameters parameters = m_parameters.value();
    std::vector<int> categoryIds;
    if (mode == QuizMode::EXAM) {
        // An exam ignores both the stored parameters and the selection: it uses examParameters and
        // every category.
        parameters = examParameters(*m_quiz);
        categoryIds = allCategoryIds(*m_quiz);
    } else {
        log::debug(kLogSource,
                   "Current training parameters: usePriorityOrder=" +
                       valueText(parameters.usePriorityOrder) +
                       ", questionsInSession=" + std::to_string(parameters.questionsInSession));
        parameters.questionsInSession =
            trainingRunLength(parameters.questionsInSession, m_availableQuestionCount);
        categoryIds.assign(m_selectedCategoryIds.begin(), m_selectedCategoryIds.end());
    }
    // This is checked after the unlock, so the first start is recorded even when the manager is
    // missing.
    if (!m_statisticManager) {
        log::debug(kLogSource, "Error: Statistic manager not loaded for _handleQuizStart");
        finishStart();
        return;
    }
    std::vector<int> questionIds;
    // questionIds starts empty, so if the choice does not fill it, the run ends in one of the
    // messages below.
    guarded("Could not choose the questions", text("startQuiz.startFailed"), [&] {
        questionIds = m_statisticManager->getFilteredQuestions(
            categoryIds, parameters.questionsInSession,
            parameters.usePriorityOrder ? std::optional(parameters.questionPriorityOrder)
                                        : std::nullopt,
            m_quiz->questions);
    });
    // The buttons are released before any dialog or push, whatever the outcome.
    finishStart();
    // This second check uses the questions actually chosen, which can be fewer than the count
    // checked in handleQuizStart.
    if (mode == QuizMode::TRAINING && parameters.usePriorityOrder &&
        questionIds.size() < static_cast<std::size_t>(kMinimumTrainingRun)) {
        showNotEnoughQuestionsDialog();
        return;
    }
    if (questionIds.empty()) {
        showMessage(text("startQuiz.noEligibleQuestions"));
        return;
    }
    // Nothing is pushed when isStillShown is false, so no run opens once the page has been left.
    if (isStillShown()) {
        // The entry names and types must match what runSetupOf reads for "/quiz/:id"; otherwise
        // that route throws.
        context().router.push("/quiz/" + std::to_string(m_quiz->id),
                              RouteArguments{{"quiz", *m_quiz},
                                             {"questionIds", questionIds},
                                             {"parameters", parameters},
                                             {"mode", mode},
                                             {"statisticManager", m_statisticManager}});
    }
}

void StartQuizScreen::finishStart() {
    m_isStarting = false;
    m_training->setStarting(false);
    m_exam->setStarting(false);
}

void StartQuizScreen::showNotEnoughQuestionsDialog() {
    // The dialog has only one button, its cancel labelled OK, and the message gives the minimum
    // and the available count.
    ConfirmDialog::ask(this, {.title = text("startQuiz.notEnoughQuestions.title"),
                              .text = text("startQuiz.notEnoughQuestions.message",
                                           QString::number(kMinimumTrainingRun),
                                           QString::number(m_availableQuestionCount)),
                              .cancel = text("common.ok")});
}

// Back from a run, the bars show the statistics as the run left them.
void StartQuizScreen::showEvent(QShowEvent* event) {
    if (m_statisticManager) {
        m_training->setPerformances(m_statisticManager->calculateCategoryStatistics());
    }
    Screen::showEvent(event);
}

void StartQuizScreen::hideEvent(QHideEvent* event) {
    // Leaving the page saves any pending question count.
    m_updates->flush();
    Screen::hideEvent(event);
}

}  // namespace trainer
