#pragma once

// The dashboard's achievement card: how many long-term achievements of the quiz are unlocked and
// how many points they are worth; a spinner stands in its place while they are read. Tapping it
// opens the achievements page.

#include <optional>

#include "app/dashboard/achievement_summary.h"
#include "app/widgets/card.h"
#include "domain/content/quiz.h"

class QLabel;

namespace trainer {

class LoadingStack;
struct ScreenContext;

class AchievementCard : public QWidget {
    Q_OBJECT
public:
    AchievementCard(ScreenContext& context, QWidget* parent = nullptr);

    // Reads the quiz's achievements again (at the next turn of the event loop).
    void setQuiz(const Quiz& quiz);

    LoadingStack* stack() const { return m_stack; }
    QString unlockedText() const;
    QString pointsText() const;

private:
    void read();
    void retranslate();

    ScreenContext& m_context;
    std::optional<Quiz> m_quiz;
    std::optional<AchievementSummary> m_summary;
    LoadingStack* m_stack;
    TappableCard* m_card;
    QLabel* m_title;
    QLabel* m_unlocked;
    QLabel* m_points;
};

}  // namespace trainer
