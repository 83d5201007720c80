#pragma once

// The stored training parameters of one quiz: whether the correct answer shows after each answer,
// the priority order of training questions, the pass rate, the time limit and the condition that
// ends a run. Every change applies at once; there is nothing to save or confirm.

#include <map>
#include <memory>

#include "app/pages/priority_order_list.h"
#include "app/shell/screen.h"
#include "domain/content/quiz_list_item.h"
#include "domain/training/question_priorities.h"
#include "domain/training/quiz_parameters.h"
#include "state/async_value.h"
#include "state/subscription.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace trainer {

class Card;
class LoadingStack;
class ParameterUpdates;
class QuizStatisticManager;
class MinuteStepper;

class TrainingSettingsScreen : public Screen {
    Q_OBJECT
public:
    TrainingSettingsScreen(ScreenContext& context, QuizListItem item, QWidget* parent = nullptr);
    ~TrainingSettingsScreen() override;

    // The parameters shown now: the latest change, even before it is stored.
    std::optional<QuizParameters> shownParameters() const;

private:
    QWidget* buildSettingsList();
    QCheckBox* buildSwitchTile(const char* name, QLabel*& description);
    QWidget* buildQuestionPriorityReorderableList();
    QWidget* buildPassRate();
    QWidget* buildStopConditionSelector();
    void showState();
    void showErrorWidget(const QString& messageKey, const std::string& error);
    void refresh();
    void retranslate();
    // Applies one edit to a copy of the shown parameters and hands the copy on.
    void change(const std::function<void(QuizParameters&)>& edit);
    void reorder(int from, int to);

    QuizListItem m_item;
    AsyncValue<QuizParameters> m_parametersState;
    AsyncValue<std::shared_ptr<QuizStatisticManager>> m_statisticsState;
    PriorityCounts m_counts;
    CustomAppBar* m_header;
    LoadingStack* m_body;
    QCheckBox* m_showCorrect = nullptr;
    QLabel* m_showCorrectDescription = nullptr;
    QCheckBox* m_usePriority = nullptr;
    QLabel* m_usePriorityDescription = nullptr;
    Card* m_priorityCard = nullptr;
    QLabel* m_priorityTitle = nullptr;
    PriorityOrderList* m_priorityList = nullptr;
    QLabel* m_passRateTitle = nullptr;
    QSlider* m_passRate = nullptr;
    QLabel* m_passRateValue = nullptr;
    QLabel* m_timeLimitTitle = nullptr;
    QLabel* m_timeLimitDescription = nullptr;
    MinuteStepper* m_timeLimit = nullptr;
    QLabel* m_stopConditionTitle = nullptr;
    QComboBox* m_stopCondition = nullptr;
    QLabel* m_stopConditionDescription = nullptr;
    Subscription m_parameters;
    Subscription m_statistics;
    std::unique_ptr<ParameterUpdates> m_updates;
};

}  // namespace trainer
