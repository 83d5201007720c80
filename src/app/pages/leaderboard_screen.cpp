/*
 * Shows one quiz's local leaderboards and, in editions whose config turns it on, a second tab that
 * asks the user to sign in. Each non-spontaneous show and each chosen period triggers readBoard,
 * which shows the spinner and reads the selected period's table at the next event-loop turn. A
 * read made stale by a newer choice is dropped, and any std::exception from reading gives an empty
 * table. The reset button asks for confirmation, then clears all the tables. It reports which ones
 * stay, or it reports the reset and returns to the dashboard.
 */
#include "app/pages/leaderboard_screen.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/pages/leaderboard_rows.h"
#include "app/shell/app_theme.h"
#include "app/shell/router.h"
#include "app/shell/utf8_text.h"
#include "app/widgets/card.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/push_button.h"
#include "domain/config/app_config.h"
#include "domain/support/log.h"
#include "domain/support/save_outcome.h"
#include "domain/training/leaderboard.h"
#include "domain/training/leaderboard_manager.h"

namespace trainer {
namespace {

// Only the exact text "true" enables the global tab; any other text leaves it off.
bool editionHasGlobalLeaderboard() {
    return AppConfig::instance().text("globalLeaderboard") == "true";
}

// Builds the translation key of a period, for example "daily" becomes "leaderboard.period.daily".
QString periodKey(std::string_view period) {
    return "leaderboard.period." + utf8Text(period);
}

}  // namespace

LeaderboardScreen::LeaderboardScreen(ScreenContext& context, Quiz quiz, QWidget* parent)
    : Screen(context, parent),
      m_quiz(std::move(quiz)),
      m_hasGlobalTab(editionHasGlobalLeaderboard()),
      m_resetButton(new IconButton(Icon::DeleteForever)),
      m_periodSelector(new QComboBox),
      m_rows(new LeaderboardRowsModel(
          [this](int rank, int total) { return text("leaderboard.rowDescription", rank, total); },
          this)),
      m_rowsView(new QListView),
      m_none(new QLabel) {
    setObjectName("leaderboardScreen");
    m_resetButton->setObjectName("resetLeaderboardButton");
    connect(m_resetButton, &IconButton::clicked, this, &LeaderboardScreen::confirmReset);
    // The tabs exist only with a global leaderboard; otherwise m_tabs stays null, the header gets
    // no bottom widget and retranslate skips the tab texts. Both tab labels start empty and are
    // filled in by retranslate.
    if (m_hasGlobalTab) {
        m_tabs = new QTabBar;
        m_tabs->setObjectName("leaderboardTabs");
        m_tabs->addTab(QString());
        m_tabs->addTab(QString());
    }
    m_header = makeHeader({.showBackButton = true,
                           .actions = {makeHelpButton("leaderboard"), m_resetButton},
                           .bottom = m_tabs});

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    if (m_hasGlobalTab) {
        auto* views = new QStackedWidget;
        views->addWidget(buildLocalView());
        views->addWidget(buildSignInView());
        // Tab 0 shows the local view and tab 1 the sign-in view, matching the order the views were
        // added to the stack.
        connect(m_tabs, &QTabBar::currentChanged, views, &QStackedWidget::setCurrentIndex);
        layout->addWidget(views, 1);
    } else {
        layout->addWidget(buildLocalView(), 1);
    }
    translateWith([this] { retranslate(); });
}

QWidget* LeaderboardScreen::buildLocalView() {
    auto* view = new QWidget;
    view->setObjectName("localLeaderboard");
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* selectorCard = new Card;
    selectorCard->setObjectName("periodCard");
    selectorCard->column()->setContentsMargins(16, 8, 16, 8);
    m_periodSelector->setObjectName("periodSelector");
    for (std::string_view period : kLeaderboardPeriods) {
        // Each item's data holds the period's stored name, in the order of kLeaderboardPeriods.
        // The visible text stays empty until retranslate fills it from that name.
        m_periodSelector->addItem(QString(), utf8Text(period));
    }
    // activated fires only for a choice the user makes, so selectPeriod setting the index does not
    // call itself again.
    connect(m_periodSelector, &QComboBox::activated, this, [this](int index) {
        selectPeriod(m_periodSelector->itemData(index).toString().toStdString());
    });
    selectorCard->column()->addWidget(m_periodSelector);
    auto* cardMargins = new QVBoxLayout;
    cardMargins->setContentsMargins(16, 16, 16, 16);
    cardMargins->addWidget(selectorCard);
    column->addLayout(cardMargins);

    m_rowsView->setObjectName("leaderboardRows");
    m_rowsView->setItemDelegate(new LeaderboardRowDelegate(m_rowsView));
    m_rowsView->setFrameShape(QFrame::NoFrame);
    // Rows cannot be selected; the list only displays them.
    m_rowsView->setSelectionMode(QAbstractItemView::NoSelection);
    m_rowsView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_rowsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Uniform sizes hold because the delegate gives every row the same height.
    m_rowsView->setUniformItemSizes(true);
    m_rowsView->viewport()->setBackgroundRole(QPalette::Window);
    m_rowsView->setModel(m_rows);
    m_none->setObjectName("noEntries");
    m_none->setAlignment(Qt::AlignCenter);
    // The list and the no-entries label share one column inside the loading stack; showEntries
    // makes exactly one of them visible.
    m_board = new LoadingStack(stretchedColumn({m_rowsView, m_none}, {16, 0, 16, 16}));
    m_board->setObjectName("leaderboardBody");
    column->addWidget(m_board, 1);
    return view;
}

QWidget* LeaderboardScreen::buildSignInView() {
    m_signIn = new QWidget;
    m_signIn->setObjectName("signInView");
    auto* column = new QVBoxLayout(m_signIn);
    column->addStretch();
    auto* lock = new GlyphLabel(Icon::Lock, 48);
    lock->setThemeColor(secondaryColor);
    column->addWidget(lock, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    auto* required = new QLabel;
    required->setObjectName("loginRequired");
    required->setProperty(textRole::kProperty, textRole::title);
    required->setAlignment(Qt::AlignCenter);
    column->addWidget(required);
    column->addSpacing(8);
    auto* message = new QLabel;
    message->setObjectName("loginMessage");
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    column->addWidget(message);
    column->addSpacing(16);
    auto* button = new PushButton;
    button->setObjectName("loginButton");
    connect(button, &QPushButton::clicked, this, [this] { context().router.push("/login"); });
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch();
    return m_signIn;
}

void LeaderboardScreen::retranslate() {
    m_header->setTitle(text("leaderboard.title"));
    m_resetButton->setLabel(text("leaderboard.resetTooltip"));
    m_periodSelector->setAccessibleName(text("leaderboard.periodSelector"));
    for (int i = 0; i < m_periodSelector->count(); ++i) {
        m_periodSelector->setItemText(
            i, text(periodKey(m_periodSelector->itemData(i).toString().toStdString())));
    }
    if (m_tabs != nullptr) {
        m_tabs->setTabText(0, text("leaderboard.local"));
        m_tabs->setTabText(1, text("leaderboard.global"));
        // The sign-in labels and button are found by the object names set in buildSignInView.
        // m_signIn exists whenever m_tabs does, because both are built only with a global
        // leaderboard.
        m_signIn->findChild<QLabel*>("loginRequired")->setText(text("leaderboard.loginRequired"));
        m_signIn->findChild<QLabel*>("loginMessage")->setText(text("leaderboard.loginMessage"));
        m_signIn->findChild<QPushButton*>("loginButton")->setText(text("leaderboard.loginButton"));
    }
    m_none->setText(text("leaderboard.noEntries"));
    // The model rebuilds the rows' words in the new language.
    m_rows->retranslate();
}

// The rank marks take the theme's shades: drawn again once the theme change is through.
void LeaderboardScreen::changeEvent(QEvent* event) {
    Screen::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        QTimer::singleShot(0, this, [this] { m_rowsView->viewport()->update(); });
    }
}

void LeaderboardScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // A show from the window system, such as a restored window, is spontaneous and leaves the
    // table as it is. A show the program makes, such as returning to this page, reads the table
    // again.
    if (!event->spontaneous()) {
        readBoard();
    }
}

void LeaderboardScreen::selectPeriod(const std::string& period) {
    m_period = period;
    // The selector is moved to the item whose data is the period. An unknown period gives index
    // -1, which leaves the selector with no current item.
    m_periodSelector->setCurrentIndex(m_periodSelector->findData(QString::fromStdString(period)));
    readBoard();
}

void LeaderboardScreen::readBoard() {
    m_board->showLoading();
    // The zero delay lets the spinner be painted before the read runs. The captured period lets a
    // stale read notice that it is stale.
    QTimer::singleShot(0, this, [this, period = m_period] {
        if (period != m_period) {
            return;  // another period was chosen meanwhile; its own read follows
        }
        std::vector<LeaderboardEntry> entries;
        try {
            // A manager is made for each read from the quiz id, the configured results path and
            // the context's clock.
            entries =
                LeaderboardManager(m_quiz.id, AppConfig::instance().resultsPath(), *context().clock)
                    .getLeaderboard(period)
                    .entries;
        } catch (const std::exception& error) {
            // An unreadable table shows as empty; its file stays as it is.
            log::debug("LeaderboardScreen", "Could not read the " + period + " leaderboard",
                       error.what());
        }
        // After a failed read, entries is still empty, so the no-entries label is shown.
        showEntries(std::move(entries));
        m_board->showContent();
    });
}

void LeaderboardScreen::showEntries(std::vector<LeaderboardEntry> entries) {
    m_rows->setRecords(std::move(entries));
    m_rowsView->setVisible(m_rows->rowCount() > 0);
    m_none->setVisible(m_rows->rowCount() == 0);
}

void LeaderboardScreen::confirmReset() {
    // The reset runs only if the user confirms; the dialog is marked destructive.
    askToConfirm({.title = text("leaderboard.resetDialog.title"),
                  .text = text("leaderboard.resetDialog.content"),
                  .cancel = text("common.cancel"),
                  .confirm = text("common.reset"),
                  .destructive = true},
                 [this] { reset(); });
}

// Each table is removed on its own: the page says which stay, and shows the selected one as it is
// stored.
void LeaderboardScreen::reset() {
    // The tables are cleared in one call, which returns one result per table. Each result's index
    // matches kLeaderboardPeriods, which the failure message relies on to name the table.
    const BoardResults removed =
        LeaderboardManager(m_quiz.id, AppConfig::instance().resultsPath(), *context().clock)
            .clearLeaderboard();
    QStringList staying;
    SaveOutcome least = SaveOutcome::stored;
    for (std::size_t board = 0; board < removed.size(); ++board) {
        // least ends as the greatest outcome in enum order, starting from stored.
        least = std::max(least, removed[board].outcome);
        // A result that does not stand means that table was not deleted, so its translated period
        // name goes on the list of tables that stay.
        if (!removed[board].stands()) {
            log::debug("LeaderboardScreen", "Could not delete a leaderboard",
                       removed[board].reason);
            staying << text(periodKey(kLeaderboardPeriods[board]));
        } else if (removed[board].outcome == SaveOutcome::notDurable) {
            log::debug("LeaderboardScreen", "The reset may not be stored durably",
                       removed[board].reason);
        }
    }
    // When every table stays, the reset failed. An empty result list also lands here, since 0
    // equals 0. The page stays and reads the selected table again.
    if (staying.size() == static_cast<qsizetype>(removed.size())) {
        showMessage(text("leaderboard.resetFailed"));
        readBoard();
        return;
    }
    if (!staying.isEmpty()) {
        // The names of the tables that stay are joined in the locale's list form, so two names
        // read "A and B" in English.
        showMessage(text("leaderboard.resetPartly",
                         context().localisation.locale().createSeparatedList(staying)));
        readBoard();
        return;
    }
    // Every table is gone: the page goes on as after a reset that succeeded.
    showMessage(text(least == SaveOutcome::notDurable ? "leaderboard.resetNotDurable"
                                                      : "leaderboard.reset"));
    // After a full reset, the page hands over to the quiz's dashboard.
    returnToDashboard(m_quiz);
}

}  // namespace trainer
