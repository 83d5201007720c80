#pragma once

// The dashboard's quick statistics: three rings for the knowledge coverage, the mastery level and
// the exam readiness of the quiz, from its learning engine. Tapping it opens the statistics page.

#include <array>
#include <memory>

#include "app/widgets/card.h"
#include "domain/content/quiz_list_item.h"
#include "state/subscription.h"

class QLabel;

namespace trainer {

class LoadingStack;
class ProgressRing;
class QuizStatisticManager;
struct ScreenContext;
template <class T>
class AsyncValue;

class QuickStatsCard : public TappableCard {
    Q_OBJECT
public:
    QuickStatsCard(ScreenContext& context, const QuizListItem& key, QWidget* parent = nullptr);

    // Coverage, mastery and readiness, in that order.
    const std::array<ProgressRing*, 3>& rings() const { return m_rings; }
    LoadingStack* stack() const { return m_stack; }

private:
    void show(const AsyncValue<std::shared_ptr<QuizStatisticManager>>& manager);

    ScreenContext& m_context;
    LoadingStack* m_stack;
    QLabel* m_title;
    std::array<ProgressRing*, 3> m_rings{};
    std::array<QLabel*, 3> m_labels{};
    Subscription m_manager;
};

}  // namespace trainer
