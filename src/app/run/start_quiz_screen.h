#pragma once

// The page between a quiz's dashboard and a run. The training tab chooses categories and the
// number of questions and leads to the advanced training settings; the exam tab shows the facts
// of the exam simulation. Either tab starts a run: the start screen unlocks the first-run
// achievement, builds the run's parameters, has the statistics choose the questions and opens
// the quiz screen with them.

#include <QPointer>
#include <memory>
#include <optional>
#include <set>

#include "app/shell/screen.h"
#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"
#include "domain/training/quiz_parameters.h"
#include "state/async_value.h"
#include "state/subscription.h"

class QStackedWidget;
class QTabBar;

namespace trainer {

class ExamModeTab;
class LoadingStack;
class ParameterUpdates;
class QuizStatisticManager;
class TrainingModeTab;

class StartQuizScreen : public Screen {
    Q_OBJECT
public:
    // The quiz is shared, not copied: the screen reads it only.
    StartQuizScreen(ScreenContext& context, std::shared_ptr<const Quiz> quiz,
                    QWidget* parent = nullptr);
    ~StartQuizScreen() override;

    const QuizListItem& key() const { return m_key; }
    const std::set<int>& selectedCategoryIds() const { return m_selectedCategoryIds; }
    int availableQuestionCount() const { return m_availableQuestionCount; }
    // The count the training tab shows: a slider move not saved yet, else the stored one.
    int questionsInSession() const;
    bool isStarting() const { return m_isStarting; }

    // Starts a run of the mode; the button stays busy until the quiz screen is open or the start
    // stopped.
    void handleQuizStart(QuizMode mode);
    // Shows the tab that starts runs of the mode (an aborted run comes back to it).
    void showTabOf(QuizMode mode);
    void setCategorySelected(int categoryId, bool selected);
    void toggleDescription(int categoryId);
    void moveQuestionCount(int count);
    void openAdvancedSettings();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildTabs();
    void showParameters(const AsyncValue<QuizParameters>& parameters);
    void showStatistics(const AsyncValue<std::shared_ptr<QuizStatisticManager>>& statistics);
    void showBody();
    void recount();
    void refreshTraining();
    void retranslate();
    void startRun(QuizMode mode);
    void finishStart();
    void showNotEnoughQuestionsDialog();

    std::shared_ptr<const Quiz> m_quiz;
    QuizListItem m_key;
    std::shared_ptr<QuizStatisticManager> m_statisticManager;
    AsyncValue<QuizParameters> m_parameters;
    AsyncValue<std::shared_ptr<QuizStatisticManager>> m_statistics;
    bool m_isLoading = true;
    std::set<int> m_selectedCategoryIds;
    int m_availableQuestionCount = 0;
    std::set<int> m_expandedCategoryIds;
    bool m_isStarting = false;

    CustomAppBar* m_header;
    QTabBar* m_tabBar;
    LoadingStack* m_body;
    QStackedWidget* m_tabs;
    TrainingModeTab* m_training;
    ExamModeTab* m_exam;
    // Slider moves come in bursts: only the last value of a burst is saved.
    std::unique_ptr<ParameterUpdates> m_updates;
    Subscription m_parametersWatch;
    Subscription m_statisticsWatch;
};

}  // namespace trainer
