#pragma once

// The dashboard's recent activity: the three newest sessions of the quiz, each with its pass
// mark, its mode, its score and how long ago it was. Tapping it opens the training history.

#include <vector>

#include "app/widgets/card.h"
#include "domain/training/quiz_result.h"
#include "state/subscription.h"

class QLabel;

namespace trainer {

class LoadingStack;
struct ScreenContext;
template <class T>
class AsyncValue;

class RecentActivityCard : public TappableCard {
    Q_OBJECT
public:
    RecentActivityCard(ScreenContext& context, int quizId, QWidget* parent = nullptr);

    LoadingStack* stack() const { return m_stack; }

private:
    void show(const AsyncValue<std::vector<QuizResult>>& sessions);
    void fillRows();

    ScreenContext& m_context;
    LoadingStack* m_stack;
    QLabel* m_title;
    QWidget* m_rows;
    std::vector<QuizResult> m_sessions;
    Subscription m_feed;
};

}  // namespace trainer
