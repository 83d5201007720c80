#pragma once

// The statistics and insights of one quiz: the status pie, each category's progress, the last
// seven days, training insights and exam insights, all from the quiz's learning engine, and the
// reset of its learning statistics after a confirmation.

#include <memory>

#include "app/pages/statistics_insights.h"
#include "app/shell/screen.h"
#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"
#include "state/async_value.h"
#include "state/subscription.h"

class QVBoxLayout;

namespace trainer {

class IconButton;
class LoadingStack;
class QuizStatisticManager;

class StatisticsScreen : public Screen {
    Q_OBJECT
public:
    // The quiz is shared, not copied: the page reads it only.
    StatisticsScreen(ScreenContext& context, std::shared_ptr<const Quiz> quiz,
                     QWidget* parent = nullptr);

    const QuizListItem& key() const { return m_key; }
    // Drops the statistics entry so that it loads again (the reload button, F5, retry).
    void reload();
    void showResetConfirmation();

private:
    using ManagerState = AsyncValue<std::shared_ptr<QuizStatisticManager>>;

    void show(const ManagerState& state);
    void retranslate();
    void showCards();
    void reset();
    InsightWording wording() const;

    QWidget* buildQuestionStatusDistribution(QuizStatisticManager& statistics);
    QWidget* buildLegend();
    QWidget* buildCategoryPerformance(QuizStatisticManager& statistics);
    QWidget* buildLearningProgress(QuizStatisticManager& statistics);
    QWidget* buildTrainingInsightsCard(QuizStatisticManager& statistics);
    QWidget* buildExamInsightsCard(QuizStatisticManager& statistics);
    // A card with a title and rows of insights separated by thin lines.
    QWidget* insightsCard(const char* name, const QString& titleKey,
                          const std::vector<InsightRow>& rows);

    std::shared_ptr<const Quiz> m_quiz;
    QuizListItem m_key;
    ManagerState m_state;
    CustomAppBar* m_header;
    IconButton* m_reloadButton;
    IconButton* m_resetButton;
    LoadingStack* m_body;
    QVBoxLayout* m_cards;
    Subscription m_statistics;
};

}  // namespace trainer
