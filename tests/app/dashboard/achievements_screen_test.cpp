// The achievements page and the dashboard's card over a quiz's achievements file, the reset, and
// the message that announces a new unlock.

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <fstream>

#include "app/dashboard/achievement_card.h"
#include "app/dashboard/achievements_screen.h"
#include "app/shell/app_router.h"
#include "app/widgets/achievement_announcement.h"
#include "app/widgets/bottom_message.h"
#include "app/widgets/card.h"
#include "app/widgets/confirm_dialog.h"
#include "domain/achievements/achievement_data.h"
#include "domain/achievements/achievement_manager.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "tests/app/support/screen_fixture.h"

namespace trainer {
namespace {

class AchievementsTest : public testing::ScreenFixture {
protected:
    AchievementsTest() : quiz(testing::shippedQuiz()) {}

    // Builds a new manager on every call over the fixture's results folder and clock, so each
    // unlock is written to the file before the next read. Id 8 is the id whose file the shipped
    // quiz's dashboard reads in these tests.
    AchievementManager achievements() const { return {8, documents.resultsPath(), *clock}; }
    std::filesystem::path file() const {
        // Same results folder and id as the manager above, so the tests can check whether the file
        // exists after a cancel or a reset.
        return AchievementManager::achievementsFile(documents.resultsPath(), 8);
    }
    // Needs the dashboard to be up and loaded before the card's button exists, hence the settle
    // between the route change and the click.
    void openPage() {
        router.go("/quiz-dashboard", quiz);
        settle();
        click(currentPage()->findChild<AchievementCard*>()->findChild<QPushButton*>());
        settle();
    }
    // Assumes the achievements page is open. The ASSERT leaves only this helper, so the caller
    // goes on even if no dialog appeared. The final settle lets the deletion, the message and the
    // route change land before the caller checks them.
    void confirmReset() {
        click(find<QToolButton>("resetAchievementsButton"));
        auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
        ASSERT_NE(dialog, nullptr);
        click(dialog->confirmButton());
        settle();
    }

    // Holds a copy of the shipped quiz, which is handed to every route.
    Quiz quiz;
};

TEST_F(AchievementsTest, ListsEveryRowWithTheUnlockedOnesMarked) {
    // Both unlocks are written before the dashboard opens, so the card reads them on its first
    // load. The 55 points are what the card reports for these two together.
    achievements().unlockAchievement(AchievementType::firstQuizStarted);
    achievements().unlockAchievement(AchievementType::progress25);
    router.go("/quiz-dashboard", quiz);
    settle();
    auto* card = currentPage()->findChild<AchievementCard*>();
    EXPECT_EQ(card->unlockedText(), "2 unlocked");
    EXPECT_EQ(card->pointsText(), "55 points");

    click(card->findChild<QPushButton*>());
    settle();
    EXPECT_EQ(router.location(), "/achievements");
    EXPECT_EQ(find<QLabel>("achievementsTotal")->text(), "55 points");
    // Rows are told apart only by object name. 2 unlocked plus 19 locked gives the 21 rows.
    const auto unlocked = currentPage()->findChildren<Card*>("unlockedAchievement");
    const auto locked = currentPage()->findChildren<Card*>("lockedAchievement");
    ASSERT_EQ(unlocked.size(), 2);
    EXPECT_EQ(locked.size(), 19) << "21 rows in all";
    // Unlocked rows come in the order the checks expect: the started-quiz row before the
    // quarter-progress row.
    EXPECT_EQ(unlocked[0]->findChild<QLabel*>("achievementTitle")->text(), "First steps");
    EXPECT_EQ(unlocked[1]->findChild<QLabel*>("achievementTitle")->text(), "A quarter done");
    saveScreenshots("achievements");
}

// Nothing is unlocked here, so the total reads 0 before and after the switch. Only the wording
// changes.
TEST_F(AchievementsTest, LanguageChangeReadsAgainInTheNewLanguage) {
    openPage();
    setLanguage("de");
    EXPECT_EQ(find<QLabel>("achievementsTotal")->text(), "0 Punkte");
    EXPECT_EQ(currentPage()->findChildren<QLabel*>("achievementTitle").front()->text(),
              "Erste Schritte");
}

TEST_F(AchievementsTest, ResetDeletesTheFileAndReturnsToTheDashboard) {
    achievements().unlockAchievement(AchievementType::firstQuizStarted);
    openPage();
    // Cancels first: the file written by the unlock above must survive this path.
    click(find<QToolButton>("resetAchievementsButton"));
    auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr);
    click(dialog->cancelButton());
    settle();
    EXPECT_TRUE(std::filesystem::exists(file())) << "cancelling changes nothing";

    // A confirm deletes the file, posts one message and returns to the dashboard, whose card reads
    // again and shows 0.
    confirmReset();
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(bottomMessages(), QStringList{"Achievements reset."});
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(currentPage()->findChild<AchievementCard*>()->unlockedText(), "0 unlocked");
}

TEST_F(AchievementsTest, FailedResetSaysSoAndKeepsThePage) {
    // A folder where the file belongs cannot be deleted as a file.
    std::filesystem::create_directories(file() / "blocked");
    // The page still opens even though a folder stands where the file belongs.
    openPage();
    confirmReset();
    EXPECT_EQ(bottomMessages(), QStringList{"The achievements could not be reset."});
    // After a failed reset the route stays on the achievements page instead of going back.
    EXPECT_EQ(router.location(), "/achievements");
}

TEST_F(AchievementsTest, NewUnlockIsAnnouncedOnceWhileTheScreenIsShown) {
    router.go("/quiz-dashboard", quiz);
    settle();
    // The announcement is bound to the dashboard page as it is on top now, and only queues while
    // that page is the current one.
    AchievementAnnouncement announcement(currentPage(), router, localisation);
    // Passing the announcement lets the unlock report a new achievement. The message carries both
    // the title and the description.
    achievements().unlockAchievement(AchievementType::firstQuizStarted, &announcement);
    settle();
    const QStringList shown = bottomMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().contains("First steps"));
    EXPECT_TRUE(shown.front().contains("Start your first run."));

    // An achievement that is already unlocked announces nothing, so the queue stays empty.
    achievements().unlockAchievement(AchievementType::firstQuizStarted, &announcement);
    EXPECT_EQ(BottomMessageQueue::of(&host)->waiting(), 0);

    // A screen that is no longer on top announces nothing.
    router.push("/achievements", quiz);
    // After the push the dashboard is no longer on top, so even a new unlock queues nothing.
    achievements().unlockAchievement(AchievementType::progress25, &announcement);
    EXPECT_EQ(BottomMessageQueue::of(&host)->waiting(), 0);
}

}  // namespace
}  // namespace trainer
