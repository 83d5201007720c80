#pragma once

// The dashboard's recent activity: the three newest sessions of the quiz, each with its pass
// mark, its mode, its score and how long ago it was. Tapping it opens the training history.

#include <vector>

#include "app/shell/localisation.h"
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

    // The title of a session's row: its correct answers of its question results.
    static Phrase sessionScore(const QuizResult& session);
    // The correct share of the session's question results in whole percent; 0 without results.
    static int sessionPercent(const QuizResult& session);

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
