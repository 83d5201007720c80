#pragma once

// The local leaderboards of one quiz: a period selector over the daily, weekly, monthly and
// all-time tables, one row per run with its rank, four score parts and total, and a reset that
// deletes all four tables after a confirmation. An edition with a global leaderboard gets a
// second tab that asks the user to sign in.

#include <string>
#include <vector>

#include "app/shell/screen.h"
#include "domain/content/quiz.h"
#include "domain/training/leaderboard_entry.h"

class QComboBox;
class QLabel;
class QListView;
class QTabBar;

namespace trainer {

class IconButton;
class LeaderboardRowsModel;
class LoadingStack;

class LeaderboardScreen : public Screen {
    Q_OBJECT
public:
    LeaderboardScreen(ScreenContext& context, Quiz quiz, QWidget* parent = nullptr);

    const std::string& selectedPeriod() const { return m_period; }
    // Makes the period the selected one and reads its table anew.
    void selectPeriod(const std::string& period);
    void confirmReset();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildLocalView();
    QWidget* buildSignInView();
    void retranslate();
    void readBoard();
    void showEntries(std::vector<LeaderboardEntry> entries);
    void reset();

    Quiz m_quiz;
    std::string m_period = "daily";
    bool m_hasGlobalTab;
    CustomAppBar* m_header;
    IconButton* m_resetButton;
    QTabBar* m_tabs = nullptr;
    QComboBox* m_periodSelector;
    LoadingStack* m_board;
    LeaderboardRowsModel* m_rows;
    QListView* m_rowsView;
    QLabel* m_none;
    QWidget* m_signIn = nullptr;
};

}  // namespace trainer
