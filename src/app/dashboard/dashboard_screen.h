#pragma once

// The home page of one quiz: a column of cards with its questions and exam date, quick
// statistics, recent activity, personal best, supporting documents and achievements, each
// loading on its own; a play button that starts a run, a side menu with the question list,
// settings, feedback and the edition's web pages, and a refresh that reloads everything.

#include <optional>
#include <vector>

#include "app/shell/screen.h"
#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"
#include "domain/content/quiz_manager.h"
#include "domain/training/leaderboard_entry.h"
#include "domain/training/quiz_result.h"
#include "state/async_value.h"
#include "state/subscription.h"

class QScrollArea;

namespace trainer {

class AchievementCard;
class FloatingActionButton;
class IconButton;
class LoadingStack;
class PersonalBestCard;
class QuestionsCard;
class QuickStatsCard;
class RecentActivityCard;
class SideMenu;
class SupportingDocumentsCard;

class DashboardScreen : public Screen {
    Q_OBJECT
public:
    DashboardScreen(ScreenContext& context, Quiz quiz, QWidget* parent = nullptr);

    const QuizListItem& key() const { return m_key; }
    // The play button's action: a message when the quiz has no question, else the start screen
    // with a copy of the quiz.
    void handlePlayButton(const Quiz& quiz);
    // Drops the quiz, its statistics, its newest sessions and its leaderboard preview so they
    // load anew; the cards show their loading states meanwhile.
    void refresh();
    void openMenu();

private:
    QWidget* buildCards();
    void buildMenu();
    void showQuiz(const AsyncValue<LoadedQuiz>& quiz);
    QString loadErrors() const;
    void retranslate();
    void openEditionLink(const std::string& key);
    void openDeveloperWebsite();
    void showAppInfo();
    const Quiz& shownQuiz() const;

    Quiz m_routeQuiz;
    QuizListItem m_key;
    std::optional<Quiz> m_loadedQuiz;
    AsyncValue<LoadedQuiz> m_quizState;
    AsyncValue<std::vector<QuizResult>> m_sessionsState;
    AsyncValue<std::vector<LeaderboardEntry>> m_leaderboardState;

    CustomAppBar* m_header;
    IconButton* m_menuButton;
    IconButton* m_refreshButton;
    LoadingStack* m_body;
    QScrollArea* m_scroll;
    QuestionsCard* m_questionsCard;
    QuickStatsCard* m_quickStatsCard;
    RecentActivityCard* m_recentCard;
    PersonalBestCard* m_personalBestCard;
    SupportingDocumentsCard* m_documentsCard;
    AchievementCard* m_achievementCard;
    FloatingActionButton* m_playButton = nullptr;
    SideMenu* m_menu;

    Subscription m_quiz;
    Subscription m_sessions;
    Subscription m_leaderboard;
};

}  // namespace trainer
