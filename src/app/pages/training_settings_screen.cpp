/*
 * Builds the training settings of one quiz list item: two switches, a card for ordering the
 * priorities, a pass-rate slider, a minute stepper and a stop-condition selector. Two watches feed
 * it, one on the quiz parameters entry and one on the statistics manager entry, and showState
 * draws content only when both are loaded and neither failed. Every edit goes through change,
 * which copies the parameters ParameterUpdates shows, applies the edit, submits it and calls
 * refresh. refresh writes the controls with their signals blocked, so setting a value does not
 * trigger another change.
 */
#include "app/pages/training_settings_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

#include "app/pages/training_choices.h"
#include "app/shell/app_theme.h"
#include "app/shell/parameter_updates.h"
#include "app/shell/percent_text.h"
#include "app/widgets/card.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/minute_stepper.h"
#include "domain/support/log.h"
#include "domain/support/text_form.h"
#include "domain/training/quiz_statistic_manager.h"
#include "state/quiz_parameters_provider.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

// The slider works in steps of 5 percent, so its 21 positions from 0 to 20 stand for 0 to 100
// percent.
constexpr int kPassRateStep = 5;
constexpr int kGroupSpace = 24;

void logLine(const std::string& message) {
    log::debug("[TrainingSettingsScreen] " + message);
}

std::string countsText(const PriorityCounts& counts) {
    std::string text = "{";
    for (const auto& [priority, count] : counts) {
        // Once the text is longer than the opening brace, a separator goes before each entry, so
        // the first entry has none.
        text += (text.size() > 1 ? ", " : "") + toString(priority) + ": " + std::to_string(count);
    }
    return text + "}";
}

// A plain horizontal line in a light translucent grey between groups.
QFrame* groupDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet("color: rgba(128, 128, 128, 60);");
    return line;
}

QLabel* smallText(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setStyleSheet("font-size: 12px;");
    return label;
}

QLabel* groupTitle(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setStyleSheet("font-weight: 600;");
    return label;
}

}  // namespace

TrainingSettingsScreen::TrainingSettingsScreen(ScreenContext& context, QuizListItem item,
                                               QWidget* parent)
    : Screen(context, parent),
      m_item(std::move(item)),
      m_updates(std::make_unique<ParameterUpdates>(*this, m_item.id)) {
    setObjectName("trainingSettingsScreen");
    m_header =
        makeHeader({.showBackButton = true, .actions = {makeHelpButton("training-settings")}});
    m_body = new LoadingStack(buildSettingsList());
    m_body->setObjectName("trainingSettingsBody");
    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);

    translateWith([this] { retranslate(); });
    // Each parameters state is kept before showState reads it along with the statistics state.
    m_parameters = context.state.watch(quizParametersProvider(m_item.id),
                                       [this](const AsyncValue<QuizParameters>& state) {
                                           m_parametersState = state;
                                           showState();
                                       });
    m_statistics = context.state.watch(
        quizStatisticManagerProvider(m_item),
        [this](const AsyncValue<std::shared_ptr<QuizStatisticManager>>& state) {
            m_statisticsState = state;
            // Counts are replaced only when data arrives; a loading or failed state keeps the
            // counts from before.
            if (state.hasData()) {
                m_counts = state.value()->getCountsForAllPriorities();
                logLine("Building TrainingSettingsScreen, Counts from provider manager: " +
                        countsText(m_counts));
            }
            showState();
        });
}

// The page stops listening first: a change still waiting is then stored while the entry holds
// the parameters, without redrawing a page that is going.
TrainingSettingsScreen::~TrainingSettingsScreen() {
    m_parameters.reset();
    m_statistics.reset();
    m_updates.reset();
}

std::optional<QuizParameters> TrainingSettingsScreen::shownParameters() const {
    // ParameterUpdates decides what is shown from the loaded state; callers take an empty result
    // as nothing to edit and return early.
    return m_updates->shown(m_parametersState);
}

QWidget* TrainingSettingsScreen::buildSettingsList() {
    auto* list = new QWidget;
    list->setObjectName("trainingSettingsList");
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    // Gives each divider half the group space above and half below, 12 pixels on each side.
    const auto addGroupDivider = [column] {
        column->addSpacing(kGroupSpace / 2);
        column->addWidget(groupDivider());
        column->addSpacing(kGroupSpace / 2);
    };

    // buildSwitchTile also creates the description label through its reference parameter, so
    // m_showCorrectDescription exists after this call.
    m_showCorrect = buildSwitchTile("showCorrectSwitch", m_showCorrectDescription);
    connect(m_showCorrect, &QCheckBox::toggled, this, [this](bool shown) {
        // The edit copies the new checked state into the parameters that change submits.
        change([shown](QuizParameters& parameters) { parameters.showCorrectOnSubmit = shown; });
    });
    column->addWidget(m_showCorrect);
    column->addWidget(m_showCorrectDescription);
    addGroupDivider();

    m_usePriority = buildSwitchTile("usePriorityOrderSwitch", m_usePriorityDescription);
    connect(m_usePriority, &QCheckBox::toggled, this, [this](bool used) {
        logLine("Toggled usePriorityOrder switch to: " + valueText(used));
        change([used](QuizParameters& parameters) {
            parameters.usePriorityOrder = used;
            logLine("Preparing to update provider with: usePriorityOrder=" +
                    valueText(parameters.usePriorityOrder));
        });
    });
    column->addWidget(m_usePriority);
    column->addWidget(m_usePriorityDescription);
    // The priority card comes right under the priority switch; refresh shows it only while
    // usePriorityOrder is on.
    column->addWidget(buildQuestionPriorityReorderableList());
    addGroupDivider();

    column->addWidget(buildPassRate());
    addGroupDivider();

    m_timeLimitTitle = new QLabel;
    m_timeLimitTitle->setObjectName("timeLimitTitle");
    m_timeLimitTitle->setStyleSheet("font-weight: 600;");
    m_timeLimitDescription = smallText("timeLimitDescription");
    // The stepper gets two decrease and two increase steps with their button names, label keys and
    // icons, plus the keys for a value and for no limit; each new value goes through change as
    // timeInMin.
    m_timeLimit = new MinuteStepper(
        context().localisation,
        {{-10, "minusTenButton", "trainingSettings.decreaseTenMinutes", Icon::RemoveCircleOutline},
         {-1, "minusOneButton", "trainingSettings.decreaseOneMinute", Icon::Remove}},
        {{1, "plusOneButton", "trainingSettings.increaseOneMinute", Icon::Add},
         {10, "plusTenButton", "trainingSettings.increaseTenMinutes", Icon::AddCircleOutline}},
        {"trainingSettings.minutesValue", "trainingSettings.noTimeLimit"}, [this](int minutes) {
            change([minutes](QuizParameters& parameters) { parameters.timeInMin = minutes; });
        });
    column->addWidget(m_timeLimitTitle);
    column->addWidget(m_timeLimitDescription);
    column->addWidget(m_timeLimit);
    addGroupDivider();

    // The stretch after the last group keeps the settings packed at the top of the scroll area.
    column->addWidget(buildStopConditionSelector());
    column->addStretch();

    auto* scroll = scrollingArea(list);
    return scroll;
}

QCheckBox* TrainingSettingsScreen::buildSwitchTile(const char* name, QLabel*& description) {
    auto* tile = new QCheckBox;
    tile->setObjectName(name);
    tile->setStyleSheet("font-weight: 600;");
    // The description label is named after the switch plus "Description", for example
    // "showCorrectSwitchDescription".
    description = smallText((std::string(name) + "Description").c_str());
    return tile;
}

QWidget* TrainingSettingsScreen::buildQuestionPriorityReorderableList() {
    m_priorityCard = new Card;
    m_priorityCard->setObjectName("priorityCard");
    m_priorityTitle = groupTitle("priorityCardTitle");
    m_priorityList = new PriorityOrderList;
    // The list reports a drop as row indices from and to, which reorder applies to the shown
    // order.
    connect(m_priorityList, &PriorityOrderList::moved, this, &TrainingSettingsScreen::reorder);
    m_priorityCard->column()->addWidget(m_priorityTitle);
    m_priorityCard->column()->addWidget(m_priorityList);
    auto* spaced = new QWidget;
    auto* margins = new QVBoxLayout(spaced);
    // The wrapper adds a gap above the card and a full group space below it; refresh hides this
    // wrapper, gaps included.
    margins->setContentsMargins(0, 8, 0, kGroupSpace);
    margins->addWidget(m_priorityCard);
    spaced->setObjectName("priorityCardPlace");
    return spaced;
}

QWidget* TrainingSettingsScreen::buildPassRate() {
    auto* group = new QWidget;
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    m_passRateTitle = groupTitle("passRateTitle");
    m_passRate = new QSlider(Qt::Horizontal);
    m_passRate->setObjectName("passRateSlider");
    // A page step of one position moves the slider by 5 percent, the same as an arrow key.
    m_passRate->setRange(0, 100 / kPassRateStep);
    m_passRate->setPageStep(1);
    m_passRate->setTickPosition(QSlider::TicksBelow);
    m_passRateValue = new QLabel;
    m_passRateValue->setObjectName("passRateValue");
    m_passRateValue->setFixedWidth(60);
    m_passRateValue->setAlignment(Qt::AlignCenter);
    connect(m_passRate, &QSlider::valueChanged, this, [this](int step) {
        change([step](QuizParameters& parameters) {
            // Example: position 14 stores 70.0 percent.
            parameters.percentageToPass = static_cast<double>(step * kPassRateStep);
        });
    });
    // The value beside the handle while it is dragged.
    connect(m_passRate, &QSlider::sliderMoved, this, [this](int step) {
        // The tooltip shows the percentage of the dragged position, which is not stored until
        // valueChanged reaches change.
        QToolTip::showText(QCursor::pos(),
                           percentText(step * kPassRateStep, context().localisation), m_passRate);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(m_passRate, 1);
    row->addWidget(m_passRateValue);
    column->addWidget(m_passRateTitle);
    column->addLayout(row);
    return group;
}

QWidget* TrainingSettingsScreen::buildStopConditionSelector() {
    auto* group = new QWidget;
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    m_stopConditionTitle = groupTitle("stopConditionTitle");
    m_stopCondition = new QComboBox;
    m_stopCondition->setObjectName("stopConditionSelector");
    for (StopCondition condition : kOfferedStopConditions) {
        // Each item keeps its enum value as data and has no text until retranslate sets the names.
        m_stopCondition->addItem(QString(), static_cast<int>(condition));
    }
    // activated comes only from a user's choice, not from setCurrentIndex in refresh. The index
    // maps onto kOfferedStopConditions because the items were added in that order.
    connect(m_stopCondition, &QComboBox::activated, this, [this](int index) {
        const auto chosen = kOfferedStopConditions.at(static_cast<std::size_t>(index));
        change([chosen](QuizParameters& parameters) { parameters.currentStopCondition = chosen; });
    });
    m_stopConditionDescription = smallText("stopConditionDescription");
    column->addWidget(m_stopConditionTitle);
    column->addWidget(m_stopCondition);
    column->addWidget(m_stopConditionDescription);
    return group;
}

void TrainingSettingsScreen::retranslate() {
    m_header->setTitle(text("trainingSettings.title"));
    m_showCorrect->setText(text("trainingSettings.showCorrectAnswer"));
    m_showCorrectDescription->setText(text("trainingSettings.showCorrectAnswerDescription"));
    m_usePriority->setText(text("trainingSettings.usePriorityOrder"));
    m_usePriorityDescription->setText(text("trainingSettings.usePriorityOrderDescription"));
    m_priorityTitle->setText(text("startQuiz.questionPrioritySelect"));
    m_passRateTitle->setText(text("trainingSettings.passingRate"));
    m_timeLimitTitle->setText(text("trainingSettings.timeLimit"));
    m_timeLimitDescription->setText(text("trainingSettings.timeLimitDescription"));
    m_passRate->setAccessibleName(m_passRateTitle->text());
    m_stopConditionTitle->setText(text("trainingSettings.stopCondition.title"));
    m_stopCondition->setAccessibleName(m_stopConditionTitle->text());
    for (std::size_t i = 0; i < kOfferedStopConditions.size(); ++i) {
        // Items are renamed by position, which is the order of kOfferedStopConditions used when
        // they were added.
        m_stopCondition->setItemText(
            static_cast<int>(i),
            getStopConditionName(context().localisation, kOfferedStopConditions[i]));
    }
    // Redraws through showState so that the stop-condition description and priority rows take the
    // new language too.
    showState();
}

void TrainingSettingsScreen::showState() {
    // Parameters are checked before statistics, so a parameters error is shown even while the
    // statistics are still loading.
    if (m_parametersState.isLoading()) {
        m_body->showLoading();
        return;
    }
    if (m_parametersState.hasError()) {
        showErrorWidget("trainingSettings.errorLoadingParameters",
                        m_parametersState.errorMessage());
        return;
    }
    if (m_statisticsState.isLoading()) {
        m_body->showLoading();
        return;
    }
    if (m_statisticsState.hasError()) {
        showErrorWidget("trainingSettings.errorLoadingStatistics",
                        m_statisticsState.errorMessage());
        return;
    }
    // refresh runs before the content is shown, so the controls never appear with old values.
    refresh();
    m_body->showContent();
}

void TrainingSettingsScreen::showErrorWidget(const QString& messageKey, const std::string& error) {
    // The log line holds the translated message and the raw error; the page shows both joined by a
    // colon.
    log::debug("TrainingSettingsScreen", text(messageKey).toStdString(), error);
    m_body->showError(text(messageKey) + ": " + QString::fromStdString(error));
}

void TrainingSettingsScreen::refresh() {
    const std::optional<QuizParameters> shown = shownParameters();
    if (!shown) {
        // Nothing shown means nothing to write, and the controls keep their last values.
        return;
    }
    const Localisation& texts = context().localisation;
    {
        // The blockers last until the closing brace, so the pass-rate label, the stepper and the
        // priority list are written with signals on.
        const QSignalBlocker blockShowCorrect(m_showCorrect);
        const QSignalBlocker blockUsePriority(m_usePriority);
        const QSignalBlocker blockPassRate(m_passRate);
        const QSignalBlocker blockStopCondition(m_stopCondition);
        m_showCorrect->setChecked(shown->showCorrectOnSubmit);
        m_usePriority->setChecked(shown->usePriorityOrder);
        // Example: a stored 72.5 gives 14.5, rounded to position 15 (75 percent), while the label
        // below shows 73 from the stored value itself.
        m_passRate->setValue(
            static_cast<int>(std::lround(shown->percentageToPass / kPassRateStep)));
        const StopCondition condition = shownStopCondition(shown->currentStopCondition);
        // shownStopCondition always yields an offered condition, so findData finds one of the
        // items.
        m_stopCondition->setCurrentIndex(m_stopCondition->findData(static_cast<int>(condition)));
        m_stopConditionDescription->setText(getStopConditionDescription(texts, condition));
    }
    m_passRateValue->setText(
        percentText(std::lround(shown->percentageToPass), context().localisation));
    m_passRate->setToolTip(m_passRateValue->text());
    m_timeLimit->setMinutes(shown->timeInMin);

    // The card's parent is the spaced wrapper from buildQuestionPriorityReorderableList, so hiding
    // it also removes its margins.
    m_priorityCard->parentWidget()->setVisible(shown->usePriorityOrder);
    std::vector<PriorityOrderList::Row> rows;
    for (QuestionPriority priority : shownPriorityOrder(shown->questionPriorityOrder)) {
        // A priority the statistics have no count for is shown with 0.
        const auto count = m_counts.find(priority);
        rows.push_back({priority, getQuestionPriorityName(texts, priority),
                        getQuestionPriorityDescription(texts, priority),
                        count == m_counts.end() ? 0 : count->second});
    }
    m_priorityList->setRows(std::move(rows));
}

void TrainingSettingsScreen::change(const std::function<void(QuizParameters&)>& edit) {
    // The edit starts from the parameters as shown, not from the stored entry, so an earlier edit
    // that is still being submitted is kept.
    std::optional<QuizParameters> next = shownParameters();
    if (!next) {
        return;
    }
    edit(*next);
    m_updates->submit(std::move(*next));
    // Redraws right away from shownParameters instead of waiting for the entry to deliver the
    // change.
    refresh();
}

void TrainingSettingsScreen::reorder(int from, int to) {
    const std::optional<QuizParameters> shown = shownParameters();
    if (!shown) {
        return;
    }
    const std::vector<QuestionPriority> order =
        reorderedPriorities(shownPriorityOrder(shown->questionPriorityOrder), from, to);
    logLine("Reordered list. New order: " + valueText(order));
    // order is captured by reference, which holds because change runs the edit before it returns.
    change([&order](QuizParameters& parameters) {
        parameters.questionPriorityOrder = order;
        logLine("Preparing to update provider with order: " +
                valueText(parameters.questionPriorityOrder));
    });
}

}  // namespace trainer
