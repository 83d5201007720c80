#pragma once

// The dashboard's personal best: the first entry of the quiz's all-time leaderboard, its base
// score and three bonuses with their sum. Tapping it opens the leaderboard.

#include <vector>

#include "app/widgets/card.h"
#include "domain/training/leaderboard_entry.h"
#include "state/subscription.h"

class QLabel;

namespace trainer {

class LoadingStack;
struct ScreenContext;
template <class T>
class AsyncValue;

class PersonalBestCard : public TappableCard {
    Q_OBJECT
public:
    PersonalBestCard(ScreenContext& context, int quizId, QWidget* parent = nullptr);

    LoadingStack* stack() const { return m_stack; }

private:
    void show(const AsyncValue<std::vector<LeaderboardEntry>>& entries);
    void fill();

    ScreenContext& m_context;
    LoadingStack* m_stack;
    QLabel* m_title;
    QWidget* m_body;
    std::vector<LeaderboardEntry> m_entries;
    Subscription m_feed;
};

}  // namespace trainer
