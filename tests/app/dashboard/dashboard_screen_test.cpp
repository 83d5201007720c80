// The dashboard of the shipped quiz over real records: counts, rings, the newest session, the
// personal best, each card's own failed state, the play button, the side menu and the refresh.

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "app/dashboard/achievement_card.h"
#include "app/dashboard/dashboard_screen.h"
#include "app/dashboard/edition_links.h"
#include "app/dashboard/exam_date_widget.h"
#include "app/dashboard/personal_best_card.h"
#include "app/dashboard/progress_ring.h"
#include "app/dashboard/questions_card.h"
#include "app/dashboard/quick_stats_card.h"
#include "app/dashboard/recent_activity_card.h"
#include "app/dashboard/supporting_documents_card.h"
#include "app/shell/app_router.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/side_menu.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_keys.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/json_reading.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/quiz_statistic_manager.h"
#include "state/dashboard_feed_providers.h"
#include "state/quiz_statistic_provider.h"
#include "tests/app/support/recorded_runs.h"
#include "tests/app/support/screen_fixture.h"

namespace trainer {
namespace {

// Every helper goes through the fixture's router, state, clock and documents folder, so records
// written here are the ones the dashboard reads.
class DashboardTest : public testing::ScreenFixture {
protected:
    // Opens the quiz's dashboard and lets every card load.
    DashboardScreen* openDashboard(const Quiz& quiz) {
        // The settle lets every card's feed finish before the caller looks at the page.
        router.go("/quiz-dashboard", quiz);
        settle();
        // Yields null if the route led to some other page, which the tests assert on.
        return qobject_cast<DashboardScreen*>(currentPage());
    }

    // A run of five answers, three of them right, recorded five minutes ago.
    QuizResult recordFiveAnswers(const Quiz& quiz) {
        // Built from the same statistics environment the app reads through state, so the run lands
        // in the files the dashboard loads. The manager must be initialized before a run is
        // recorded.
        auto statistics = std::make_shared<QuizStatisticManager>(
            quiz.questions, quiz.id, state.read(statisticsEnvironmentProvider).value());
        statistics->initializeStatistics();
        // The five answers are taken in question order. Three are right, so the newest session
        // reads 3 of 5, or 60%.
        const QuizResult run =
            testing::recordRun(quiz, {true, false, true, true, false}, *statistics, *clock);
        // The clock moves only after the run is stored, which makes the session's age read "5
        // minutes ago".
        clock->advance(std::chrono::minutes(5));
        return run;
    }
    // Keeps the card's ring order, which the tests read as coverage, mastery and readiness.
    std::vector<int> ringPercents() const {
        std::vector<int> percents;
        for (const ProgressRing* ring : find<QuickStatsCard>("quickStatsCard")->rings()) {
            percents.push_back(ring->percent());
        }
        return percents;
    }
};

TEST_F(DashboardTest, ShowsTheQuizFiguresFromTheStoredRecords) {
    const Quiz quiz = testing::shippedQuiz();
    recordFiveAnswers(quiz);
    DashboardScreen* dashboard = openDashboard(quiz);
    ASSERT_NE(dashboard, nullptr);
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title().toStdString(), quiz.name);

    auto* questions = find<QuestionsCard>("questionsCard");
    // The shipped count matches the quiz's whole question list, because this quiz has no questions
    // of the user's own.
    EXPECT_EQ(questions->shippedCount(), static_cast<int>(quiz.questions.size()));
    EXPECT_EQ(questions->userCount(), 0);

    // 5 of 206 questions answered, none twice: coverage 2 %, nothing mastered, and the
    // readiness is held to the coverage.
    EXPECT_EQ(ringPercents(), (std::vector<int>{2, 0, 2}));

    // Each of the three labels is derived from the single recorded run.
    EXPECT_EQ(find<QLabel>("sessionTitle")->text(), "3 of 5 correct");
    EXPECT_EQ(find<QLabel>("sessionPercent")->text(), "60%");
    EXPECT_EQ(find<QLabel>("sessionAge")->text(), "5 minutes ago");

    // The best entry is read back through the leaderboard manager over the same results folder.
    // The card is checked against stored figures, and its sum against the four parts added
    // together.
    const auto best = LeaderboardManager(quiz.id, documents.resultsPath(), *clock)
                          .getLeaderboard("allTime")
                          .entries.front();
    EXPECT_EQ(find<QLabel>("baseScore")->text(), "+" + QString::number(best.baseScore));
    EXPECT_EQ(
        find<QLabel>("personalBestSum")->text(),
        QString::number(best.baseScore + best.streakBonus + best.timeBonus + best.difficultyBonus));

    // Flashcards, ports, study guide, cheat sheet, mind map and bonus questions.
    EXPECT_EQ(find<SupportingDocumentsCard>("supportingDocumentsCard")->countText(), "6 documents");
    saveScreenshots("dashboard");
}

TEST_F(DashboardTest, RingsShowCoverageMasteryAndReadinessOfTheStoredRecords) {
    const Quiz quiz = testing::shippedQuiz();
    // The arithmetic below depends on exactly 206 questions.
    ASSERT_EQ(quiz.questions.size(), 206u);
    auto statistics = std::make_shared<QuizStatisticManager>(
        quiz.questions, quiz.id, state.read(statisticsEnvironmentProvider).value());
    statistics->initializeStatistics();
    // Every question once, the first 103 right; then the first 52 right again, 10 s each.
    std::vector<bool> firstRun(206, false);
    // Only the first 103 entries are right. The remaining 103 stay wrong.
    std::fill_n(firstRun.begin(), 103, true);
    testing::recordRun(quiz, firstRun, *statistics, *clock);
    // A second run of 52 right answers goes over the first 52 questions again, so they end in two
    // right answers in a row.
    testing::recordRun(quiz, std::vector<bool>(52, true), *statistics, *clock);

    // 0.2524 and 0.3225 show as 25 and 32.
    openDashboard(quiz);
    // Coverage 206 / 206. Mastered (ending in CC) 52 / 206 = 0.2524. Accuracy 103 / 206 = 0.5,
    // and 10 s is well within the 90 s per question of the exam (60 minutes, 40 questions), so
    // the base is 0.6 * 0.2524 + 0.2 * 0.5 + 0.2 = 0.4515; against the pass mark of 70 %
    // readiness is 0.4515 * 0.5 / 0.7 = 0.3225.
    EXPECT_EQ(ringPercents(), (std::vector<int>{100, 25, 32}));
}

TEST_F(DashboardTest, CountsTheUsersOwnQuestionsApart) {
    Quiz quiz = testing::shippedQuiz();
    // Copied from the first shipped question so it is valid. The new id keeps it apart from the
    // shipped ones, and the author parameter marks it as the user's.
    Question own = quiz.questions.front();
    own.id = 10000;
    own.parameters = "author:user";
    own.text = "Which port does an own question use?";
    // Loads the user's stored copy of the quiz under its dashboard key and saves it back with one
    // more question. The dashboard reads this stored copy.
    const QuizManager manager(AssetFolder(testing::installedAssets()), AppConfig::instance());
    const LoadedQuiz loaded = manager.loadUserQuizContent(dashboardKey(quiz));
    LoadedQuiz withOwn = loaded;
    withOwn.quiz.questions.push_back(own);
    manager.saveQuiz(withOwn);

    openDashboard(quiz);
    auto* questions = find<QuestionsCard>("questionsCard");
    // The shipped count stays at the shipped list's size. The added question is counted only as
    // the user's.
    EXPECT_EQ(questions->shippedCount(), static_cast<int>(quiz.questions.size()));
    EXPECT_EQ(questions->userCount(), 1);
}

TEST_F(DashboardTest, WithoutRecordsEveryCardSaysSoAndTheRingsReadZero) {
    openDashboard(testing::shippedQuiz());
    // Neither card has a record, so each shows its own empty label instead of figures.
    EXPECT_NE(find<QLabel>("noRecentSessions"), nullptr);
    EXPECT_NE(find<QLabel>("noHighScore"), nullptr);
    for (ProgressRing* ring : find<QuickStatsCard>("quickStatsCard")->rings()) {
        EXPECT_EQ(ring->percentText(), "0%");
    }
    auto* achievements = find<AchievementCard>("achievementCard");
    EXPECT_EQ(achievements->unlockedText(), "0 unlocked");
    EXPECT_EQ(achievements->pointsText(), "0 points");
}

TEST_F(DashboardTest, AFailedFeedShowsItsErrorInItsOwnCardOnly) {
    const Quiz quiz = testing::shippedQuiz();
    // Replaces only the recent sessions feed with one that throws, so the other feeds still load
    // normally.
    state.overrideWith(recentSessionsProvider(quiz.id), [](Ref&) -> std::vector<QuizResult> {
        throw std::runtime_error("sessions file damaged");
    });
    openDashboard(quiz);
    LoadingStack* recent = find<RecentActivityCard>("recentActivityCard")->stack();
    EXPECT_TRUE(recent->showsError());
    // The card puts its own heading in front of the exception's message.
    EXPECT_EQ(recent->errorText(), "Error loading sessions: sessions file damaged");
    EXPECT_FALSE(find<PersonalBestCard>("personalBestCard")->stack()->showsError());
    EXPECT_FALSE(find<QuickStatsCard>("quickStatsCard")->stack()->showsError());
    // The failure stays inside its card: the other cards and the body keep working.
    EXPECT_TRUE(find<QuestionsCard>("questionsCard")->isVisible());
}

TEST_F(DashboardTest, AFailedQuizLoadOffersTheRefreshAsRetry) {
    Quiz unknown = testing::shippedQuiz();
    // An id and language that match no installed quiz make the whole body fail to load, and the
    // play button is hidden with it.
    unknown.id = 99;
    unknown.name = "No Such Quiz";
    unknown.language = "xx";
    openDashboard(unknown);
    auto* body = find<LoadingStack>("dashboardBody");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->showsError());
    EXPECT_TRUE(body->errorText().startsWith("Error loading dashboard sections:\n"));
    EXPECT_FALSE(find<QToolButton>("playButton")->isVisible());
    // The retry switches the body back to loading at once. Once the load has run, it fails again.
    click(body->retryButton());
    EXPECT_TRUE(body->isLoading());
    settle();
    EXPECT_TRUE(body->showsError());
}

TEST_F(DashboardTest, LoadErrorsAreShownWholeWrappedAndSelectable) {
    const Quiz quiz = testing::shippedQuiz();
    // Two feeds fail on top of the quiz load, so the body's error gathers several messages.
    state.overrideWith(recentSessionsProvider(quiz.id), [](Ref&) -> std::vector<QuizResult> {
        throw std::runtime_error(
            "Could not read /home/learner/Documents/data/results/quiz_8_sessions.json: "
            "Input/output error");
    });
    state.overrideWith(leaderboardPreviewProvider(quiz.id),
                       [](Ref&) -> std::vector<LeaderboardEntry> {
                           throw std::runtime_error(
                               "Could not read /home/learner/Documents/data/results/leaderboards/"
                               "quiz_8_allTime.json: Permission denied");
                       });
    Quiz unknown = quiz;
    unknown.name = "No Such Quiz";
    unknown.language = "xx";
    // At this narrow size the long messages must wrap to be seen whole.
    host.resize(390, 844);
    openDashboard(unknown);

    auto* body = find<LoadingStack>("dashboardBody");
    ASSERT_TRUE(body->showsError());
    const QStringList lines = body->errorText().split('\n');
    // The two feed messages come last, sessions before leaderboard, each ending with its file name
    // and the system's reason.
    ASSERT_EQ(lines.size(), 4) << body->errorText().toStdString();
    EXPECT_TRUE(lines[2].endsWith("quiz_8_sessions.json: Input/output error"));
    EXPECT_TRUE(lines[3].endsWith("quiz_8_allTime.json: Permission denied"));
    // The body's own error line, not one of its cards'.
    testing::expectShownWhole(
        body->currentWidget()->findChild<QLabel*>("loadError", Qt::FindDirectChildrenOnly),
        currentPage());
    // Saves a picture of the wrapped error for inspection.
    saveScreenshots("dashboard-load-errors");
}

TEST_F(DashboardTest, WriteOnlyStatisticsFilesThatCannotBeWrittenBlockNothing) {
    // Folders where the category and overall statistics are written; no one reads them back.
    for (const char* name : {"quiz_8_categories.json", "quiz_8_quiz.json"}) {
        // A folder at each file's path makes every write of those two files fail.
        std::filesystem::create_directories(documents.resultsPath() / name);
    }
    const Quiz quiz = testing::shippedQuiz();
    // A run's save writes them as well as the start does.
    ASSERT_NO_THROW(recordFiveAnswers(quiz));
    openDashboard(quiz);

    auto* body = find<LoadingStack>("dashboardBody");
    // The error text is streamed so a failure shows what the body reported.
    EXPECT_FALSE(body->showsError()) << body->errorText().toStdString();
    EXPECT_TRUE(find<QuickStatsCard>("quickStatsCard")->isVisible());
    EXPECT_FALSE(find<QuickStatsCard>("quickStatsCard")->stack()->showsError());
    // The session saved by the run still reaches the dashboard.
    EXPECT_EQ(find<QLabel>("sessionTitle")->text(), "3 of 5 correct");
}

TEST_F(DashboardTest, PlayButtonStartsTheQuizOrSaysThereIsNoQuestion) {
    const Quiz quiz = testing::shippedQuiz();
    DashboardScreen* dashboard = openDashboard(quiz);
    // Starting pushes on top of the dashboard, so the depth is 2. The argument is a Quiz, and the
    // pointer form of any_cast yields null for any other type.
    click(find<QToolButton>("playButton"));
    EXPECT_EQ(router.location(), "/start-quiz");
    EXPECT_EQ(router.depth(), 2u);
    const Quiz* handed = std::any_cast<Quiz>(&router.currentArgument());
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->questions, quiz.questions);

    // Back on the dashboard, an empty question list is handed in directly. It stays on the same
    // route and only posts a message.
    router.pop();
    Quiz empty = quiz;
    empty.questions.clear();
    dashboard->handlePlayButton(empty);
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(bottomMessages(), QStringList{"This quiz has no questions yet."});
}

TEST_F(DashboardTest, CardsOpenTheirPages) {
    const Quiz quiz = testing::shippedQuiz();
    openDashboard(quiz);
    // Each card's button pushes its page. The pop returns to the dashboard before the next card is
    // clicked.
    const std::pair<const char*, const char*> cards[] = {
        {"quickStatsCard", "/view_statistics"},
        {"recentActivityCard", "/view_history"},
        {"personalBestCard", "/leaderboard"},
        {"supportingDocumentsCard", "/supporting-documents"},
    };
    for (const auto& [card, path] : cards) {
        click(find<QPushButton>(card));
        EXPECT_EQ(router.location(), path) << card;
        router.pop();
    }
    // The edit button hands its page a map of arguments whose quiz item must match the dashboard's
    // key for this quiz.
    click(find<QuestionsCard>("questionsCard")->findChild<QToolButton*>("editQuestionsButton"));
    EXPECT_EQ(router.location(), "/edit-questions");
    const auto* arguments = std::any_cast<RouteArguments>(&router.currentArgument());
    ASSERT_NE(arguments, nullptr);
    EXPECT_EQ(std::any_cast<QuizListItem>(arguments->at("quizItem")), dashboardKey(quiz));
}

TEST_F(DashboardTest, SideMenuOpensPagesAndTheEditionsLinks) {
    openDashboard(testing::shippedQuiz());
    click(find<QToolButton>("menuButton"));
    auto* menu = find<SideMenu>("sideMenu");
    ASSERT_TRUE(menu->isOpen());
    saveScreenshots("dashboard-menu");

    // Choosing an entry closes the menu at once. The route changes only after the settle.
    click(menu->findChild<QPushButton*>("settingsEntry"));
    EXPECT_FALSE(menu->isOpen());
    settle();
    EXPECT_EQ(router.location(), "/settings");
    router.pop();

    // The expected links are built from the app's config row, the same way the menu builds them.
    // The fake link opener keeps every link in order, so the last one is checked.
    const auto row = AppConfig::instance().appSpecificConfig();
    for (const auto& [entry, key] :
         {std::pair{"privacyPolicyEntry", "privacyPolicy"}, std::pair{"blogEntry", "blog"}}) {
        // The menu closes after each entry, so it is opened again before every click.
        find<QToolButton>("menuButton")->click();
        click(menu->findChild<QPushButton*>(entry));
        settle();
        ASSERT_FALSE(links->links.empty()) << entry;
        EXPECT_EQ(links->links.back(), getFullUri(row, key)) << entry;
    }

    find<QToolButton>("menuButton")->click();
    // App info opens the confirm dialog with only a cancel button. The cancel closes it.
    click(menu->findChild<QPushButton*>("appInfoEntry"));
    settle();
    auto* info = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowTitle(), "Esterby");
    EXPECT_EQ(info->findChild<QLabel*>("confirmDialogText")->text(), "Version: 1.07");
    EXPECT_EQ(info->confirmButton(), nullptr);
    click(info->cancelButton());
}

TEST_F(DashboardTest, RefreshReloadsTheCardsInPlace) {
    const Quiz quiz = testing::shippedQuiz();
    openDashboard(quiz);
    // The widget pointer and the scroll position are taken before the refresh. Finding the same
    // object and position afterwards shows the cards were reloaded in place, not rebuilt.
    auto* examDate = currentPage()->findChild<ExamDateWidget*>();
    auto* scroll = find<QScrollArea>("dashboardScroll");
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const int position = scroll->verticalScrollBar()->value();

    // The run is recorded after the first load, so only the refresh can bring it onto the card.
    recordFiveAnswers(quiz);
    click(find<QToolButton>("refreshButton"));
    settle();
    EXPECT_EQ(currentPage()->findChild<ExamDateWidget*>(), examDate);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), position);
    EXPECT_EQ(find<QLabel>("sessionTitle")->text(), "3 of 5 correct");
}

}  // namespace
}  // namespace trainer
