#pragma once

// Every long-term achievement of a quiz, unlocked ones highlighted, with the total of their
// points and a reset that deletes the quiz's achievements after a confirmation.

#include <optional>

#include "app/dashboard/achievement_summary.h"
#include "app/shell/screen.h"
#include "domain/content/quiz.h"

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace trainer {

class IconButton;

class AchievementsScreen : public Screen {
    Q_OBJECT
public:
    AchievementsScreen(ScreenContext& context, Quiz quiz, QWidget* parent = nullptr);

    // Asks for a confirmation, then deletes the quiz's achievements and returns to its dashboard.
    void confirmReset();

private:
    void initAchievements();
    void showSummary();
    void reset();

    Quiz m_quiz;
    std::optional<AchievementSummary> m_summary;
    QStackedWidget* m_pages;
    CustomAppBar* m_header;
    IconButton* m_resetButton;
    QLabel* m_total;
    QVBoxLayout* m_rows;
};

}  // namespace trainer
