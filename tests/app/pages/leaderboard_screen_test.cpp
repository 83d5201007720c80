// The leaderboard page over a quiz's four stored tables: the period selector, the rows in stored
// order with rank marks and score parts, the reset, and the global tab of an edition with one.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <array>
#include <filesystem>
#include <fstream>

#include "app/pages/leaderboard_rows.h"
#include "app/pages/leaderboard_screen.h"
#include "app/shell/app_theme.h"
#include "domain/config/app_config.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/json_reading.h"
#include "domain/training/leaderboard.h"
#include "domain/training/leaderboard_manager.h"
#include "tests/app/pages/pages_fixture.h"

namespace trainer {
namespace {

// Writes leaderboard tables straight into the results folder and reads what the page shows from
// its list model, a grab of its viewport, and its accessibility tree.
class LeaderboardTest : public testing::PagesFixture {
protected:
    // Opens the dashboard first and pushes the leaderboard above it. Each settle lets the page's
    // loading finish before the next step.
    void openPage() {
        router.go("/quiz-dashboard", quiz);
        settle();
        router.push("/leaderboard", quiz);
        settle();
    }
    std::filesystem::path tableFile(std::string_view period) const {
        // Uses the same path that LeaderboardManager reads, so a table written or removed here is
        // exactly the one the page loads or the reset deletes.
        return LeaderboardManager::leaderboardFile(documents.resultsPath(), quiz.id, period);
    }
    // Writes one table with entries of the given score parts, in the order given.
    void storeTable(std::string_view period, const std::vector<std::array<int, 4>>& parts) {
        // Every entry has the same user name. totalScore is the sum of the four parts: for example
        // {40, 4, 6, 24} gives 74, the total the first test expects.
        Leaderboard table{.quizId = quiz.id, .period = std::string(period)};
        for (const auto& [base, streak, time, difficulty] : parts) {
            table.entries.push_back({.userName = "Player 1",
                                     .quizId = quiz.id,
                                     .totalScore = base + streak + time + difficulty,
                                     .baseScore = base,
                                     .streakBonus = streak,
                                     .timeBonus = time,
                                     .difficultyBonus = difficulty,
                                     .lastPlayed = clock->now()});
        }
        // Creates the parent folder first, because no run has been recorded yet that would have
        // made it.
        std::filesystem::create_directories(tableFile(period).parent_path());
        writeFileAtomically(tableFile(period), table.toJson().dump());
    }
    QListView* list() const { return find<QListView>("leaderboardRows"); }
    // The rows shown, as the list's model holds them.
    QList<QModelIndex> rows() const {
        QList<QModelIndex> shown;
        // A hidden list counts as no rows, even if its model still holds items. The empty state
        // therefore reads as zero rows.
        if (list()->isVisible()) {
            for (int row = 0; row < list()->model()->rowCount(); ++row) {
                shown << list()->model()->index(row, 0);
            }
        }
        return shown;
    }
    static QStringList partsOf(const QModelIndex& row) {
        // Each part is a string that the model formats with a leading plus sign, such as "+40".
        return row.data(LeaderboardRowsModel::kPartsRole).toStringList();
    }
    static QString totalOf(const QModelIndex& row) {
        return row.data(LeaderboardRowsModel::kTotalRole).toString();
    }
    // The colour painted in the row's rank mark, beside its digits.
    QColor rankGround(int row) const {
        // Grabs the viewport so the colour is the one actually painted. The sample point, 5 pixels
        // in from the row's left edge at its vertical centre, assumes the rank mark starts at that
        // edge.
        const QRect rect = list()->visualRect(list()->model()->index(row, 0));
        const QImage image = list()->viewport()->grab().toImage();
        return image.pixelColor(rect.left() + 5, rect.center().y());
    }
    void choosePeriod(const char* period) {
        auto* selector = find<QComboBox>("periodSelector");
        // Looks up the index by item data, the period key, rather than by the translated text.
        selector->setCurrentIndex(selector->findData(period));
        // setCurrentIndex does not emit activated, the signal a user's choice sends, so the test
        // emits it by hand.
        emit selector->activated(selector->currentIndex());
        settle();
    }
};

// The daily table is shown first, and its totals are 40+4+6+24 = 74 and 30+0+2+1 = 33. Weekly
// shows one row totalling 53, and monthly shows three rows.
TEST_F(LeaderboardTest, OpensOnTodayAndShowsEachPeriodsRowsInStoredOrder) {
    storeTable("daily", {{40, 4, 6, 24}, {30, 0, 2, 1}});
    storeTable("weekly", {{50, 1, 1, 1}});
    storeTable("monthly", {{20, 2, 2, 2}, {10, 1, 1, 1}, {5, 0, 0, 0}});
    openPage();

    auto* selector = find<QComboBox>("periodSelector");
    EXPECT_EQ(selector->currentText(), "Today");
    EXPECT_EQ(selector->count(), 4);
    auto shown = rows();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(partsOf(shown[0]), (QStringList{"+40", "+4", "+6", "+24"}));
    EXPECT_EQ(totalOf(shown[0]), "74");
    EXPECT_EQ(totalOf(shown[1]), "33");

    choosePeriod("weekly");
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(totalOf(rows()[0]), "53");
    choosePeriod("monthly");
    EXPECT_EQ(rows().size(), 3);
    // No table was stored for allTime, so the page shows its empty-state label instead of rows.
    choosePeriod("allTime");
    EXPECT_EQ(rows().size(), 0);
    EXPECT_EQ(labelText("noEntries"), "No scored runs yet.");
}

TEST_F(LeaderboardTest, RecordedRunsShowTheSameInEveryPeriod) {
    recordAnswers({true, true, true});
    recordAnswers({true, false, true, true, true});
    openPage();
    // The count comes from the default daily view and is then compared with each of the other
    // periods.
    const int count = static_cast<int>(rows().size());
    ASSERT_GT(count, 0);
    for (const char* period : {"weekly", "monthly", "allTime"}) {
        choosePeriod(period);
        EXPECT_EQ(static_cast<int>(rows().size()), count) << period;
    }
}

TEST_F(LeaderboardTest, TenRunsAreRankedAndOnlyTheFirstStandsOut) {
    std::vector<std::array<int, 4>> parts;
    // Counts i down from 10 to 1, so the base scores are stored in descending order, 100, 90, …
    // 10.
    for (int i = 10; i > 0; --i) {
        parts.push_back({i * 10, 0, 0, 0});
    }
    storeTable("daily", parts);
    openPage();
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 10);
    // Each row is one item for a screen reader, with its rank and total.
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(list());
    ASSERT_EQ(items->childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(shown[i].data(LeaderboardRowsModel::kRankRole).toString(),
                  QString::number(i + 1));
        // For example, row 0 reads "Rank 1, 100 points" and row 9 reads "Rank 10, 10 points".
        EXPECT_EQ(items->child(i)->text(QAccessible::Name),
                  QString("Rank %1, %2 points").arg(i + 1).arg((10 - i) * 10));
    }
    const QColor surface = AppTheme::current().colors.background;
    EXPECT_EQ(rankGround(0), QColor(0xFF, 0xC1, 0x07)) << "the first mark in amber";
    // Besides the first mark, only the second one is sampled to stand for the others.
    EXPECT_NE(rankGround(1), rankGround(0));
    EXPECT_NE(rankGround(1), surface) << "the others on a faint grey";
    saveScreenshots("leaderboard");
}

TEST_F(LeaderboardTest, UnreadableTableShowsNoEntriesAndStaysAsItIs) {
    std::filesystem::create_directories(tableFile("daily").parent_path());
    // Content that is not valid JSON. The page must treat it as an empty table.
    std::ofstream(tableFile("daily")) << "{not json";
    openPage();
    EXPECT_EQ(labelText("noEntries"), "No scored runs yet.");
    // The unreadable file is left in place, not deleted when the page reads it.
    EXPECT_TRUE(std::filesystem::exists(tableFile("daily")));
}

TEST_F(LeaderboardTest, ConfirmedResetEmptiesTheFourTablesAndLeadsToTheDashboard) {
    // One recorded run writes all four period tables, as the loop below asserts.
    recordAnswers({true, true, true, false});
    for (std::string_view period : kLeaderboardPeriods) {
        ASSERT_TRUE(std::filesystem::exists(tableFile(period))) << period;
    }
    openPage();
    click(find<QToolButton>("resetLeaderboardButton"));
    answerDialog(false);
    // The single row comes from the one recorded run.
    EXPECT_EQ(rows().size(), 1) << "cancelling changes nothing";

    click(find<QToolButton>("resetLeaderboardButton"));
    answerDialog(true);
    for (std::string_view period : kLeaderboardPeriods) {
        EXPECT_FALSE(std::filesystem::exists(tableFile(period))) << period;
    }
    EXPECT_EQ(bottomMessages(), QStringList{"Leaderboards reset."});
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    // The dashboard reloads and finds no table, so it shows its no-high-score text.
    EXPECT_EQ(labelText("noHighScore"), localisation.tr("dashboard.noHighScore"));
}

TEST_F(LeaderboardTest, FailedResetSaysSoAndKeepsThePage) {
    recordAnswers({true, true});
    for (std::string_view period : kLeaderboardPeriods) {
        // The file is removed first so that a directory can take its path.
        std::filesystem::remove(tableFile(period));
        // A non-empty directory now sits at each table's path, and the reset fails for every
        // period.
        std::filesystem::create_directories(tableFile(period) / "blocked");
    }
    openPage();
    click(find<QToolButton>("resetLeaderboardButton"));
    answerDialog(true);
    EXPECT_EQ(bottomMessages(), QStringList{"The leaderboards could not be reset."});
    // Unlike a successful reset, a failed one leaves the route on the leaderboard page.
    EXPECT_EQ(router.location(), "/leaderboard");
}

// Each table is removed on its own: one that stays is named, the others are gone, and the page
// shows the selected table as a fresh start reads it.
TEST_F(LeaderboardTest, ResetNamesTheTableThatStays) {
    // Only the weekly path is blocked. The message names it by its label, "This week".
    recordAnswers({true, true});
    std::filesystem::remove(tableFile("weekly"));
    std::filesystem::create_directories(tableFile("weekly") / "blocked");
    openPage();
    ASSERT_EQ(rows().size(), 1);
    click(find<QToolButton>("resetLeaderboardButton"));
    answerDialog(true);

    EXPECT_EQ(
        bottomMessages(),
        QStringList{"Some leaderboards could not be reset: This week. The others were reset."});
    EXPECT_EQ(router.location(), "/leaderboard");
    for (std::string_view period : {"daily", "monthly", "allTime"}) {
        EXPECT_FALSE(std::filesystem::exists(tableFile(period))) << period;
    }
    EXPECT_TRUE(std::filesystem::is_directory(tableFile("weekly")));
    // The daily table was removed, so the page now shows the daily period as empty.
    EXPECT_EQ(rows().size(), 0) << "the daily table, as a fresh start reads it";
}

TEST_F(LeaderboardTest, WithoutAGlobalLeaderboardThereIsNoTabBar) {
    // The test only holds when the config has no "globalLeaderboard" set to "true". It stops here
    // otherwise.
    ASSERT_NE(AppConfig::instance().text("globalLeaderboard"), "true");
    openPage();
    // find returns nullptr when no widget has that name, so these checks show the tab bar and
    // sign-in view are never created.
    EXPECT_EQ(find<QTabBar>("leaderboardTabs"), nullptr);
    EXPECT_EQ(find<QWidget>("signInView"), nullptr);
}

}  // namespace
}  // namespace trainer
