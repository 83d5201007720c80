/*
 * Builds a quiz's dashboard: a header with menu, refresh and help buttons, a LoadingStack over a
 * scrolling column of six cards, a floating play button and a side menu. The route's Quiz supplies
 * the first title, the id and the key. Three StateContainer watches follow. Sessions and
 * leaderboard only keep their states for the error text, while the quiz watch drives showQuiz,
 * which switches between spinner, error and content and passes the loaded quiz to the cards.
 * refresh invalidates those providers plus the statistics manager.
 */
#include "app/dashboard/dashboard_screen.h"

#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>

#include "app/dashboard/achievement_card.h"
#include "app/dashboard/edition_links.h"
#include "app/dashboard/personal_best_card.h"
#include "app/dashboard/questions_card.h"
#include "app/dashboard/quick_stats_card.h"
#include "app/dashboard/recent_activity_card.h"
#include "app/dashboard/supporting_documents_card.h"
#include "app/shell/link_opener.h"
#include "app/shell/route_arguments.h"
#include "app/shell/router.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/floating_action_button.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/side_menu.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_keys.h"
#include "domain/support/log.h"
#include "state/dashboard_feed_providers.h"
#include "state/quiz_notifier.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

// This value serves as both the column's margins and the spacing between cards.
constexpr int kCardSpace = 16;

// The side menu's links to the edition's web pages, in menu order.
struct EditionLink {
    const char* objectName;
    const char* labelKey;
    const char* editionKey;
    Icon icon;
};

// Each objectName is also how retranslate finds the menu entry, and editionKey is the key passed
// to getFullUri.
const EditionLink kEditionLinks[] = {
    {"privacyPolicyEntry", "drawer.privacyPolicy", "privacyPolicy", Icon::Policy},
    {"termsEntry", "drawer.terms", "termsAndConditions", Icon::Gavel},
    {"dataDeletionEntry", "drawer.dataDeletion", "dataDeeletionRequest", Icon::DeleteForever},
    {"onlineShopEntry", "drawer.onlineShop", "onlineShop", Icon::ShoppingCart},
    {"blogEntry", "drawer.blog", "blog", Icon::Article},
};

bool hasText(const nlohmann::ordered_json& row, const std::string& key) {
    const auto found = row.find(key);
    // This returns true only for a present, non-empty string. A missing key, a null, a number or
    // an empty string all give false.
    return found != row.end() && found->is_string() && !found->get<std::string>().empty();
}

}  // namespace

DashboardScreen::DashboardScreen(ScreenContext& context, Quiz quiz, QWidget* parent)
    : Screen(context, parent),
      m_routeQuiz(std::move(quiz)),
      m_key(dashboardKey(m_routeQuiz)),
      m_menuButton(new IconButton(Icon::Menu)),
      m_refreshButton(new IconButton(Icon::Refresh)) {
    setObjectName("dashboardScreen");
    m_menuButton->setObjectName("menuButton");
    m_refreshButton->setObjectName("refreshButton");
    connect(m_menuButton, &IconButton::clicked, this, &DashboardScreen::openMenu);
    connect(m_refreshButton, &IconButton::clicked, this, &DashboardScreen::refresh);
    // A desktop has no pull-down gesture: F5 and the header's button reload the cards.
    auto* reload = new QShortcut(QKeySequence::Refresh, this);
    connect(reload, &QShortcut::activated, this, &DashboardScreen::refresh);

    // The route quiz's name serves as the title until a loaded quiz replaces it.
    m_header = makeHeader({.title = QString::fromStdString(m_routeQuiz.name),
                           .actions = {m_refreshButton, makeHelpButton("dashboard")},
                           .leading = m_menuButton});
    m_body = new LoadingStack(buildCards());
    m_body->setObjectName("dashboardBody");
    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);

    // Made after the cards, so Tab reaches it after them, where it floats.
    m_playButton = new FloatingActionButton(Icon::PlayArrow, this);
    m_playButton->setObjectName("playButton");
    // The play button stays hidden until showQuiz sees data.
    m_playButton->hide();
    connect(m_playButton, &QToolButton::clicked, this, [this] {
        // After a load error m_loadedQuiz is reset, so a press then does nothing.
        if (m_loadedQuiz) {
            handlePlayButton(*m_loadedQuiz);
        }
    });
    // The menu is built before translateWith, because retranslate looks up its entries by object
    // name.
    buildMenu();
    translateWith([this] { retranslate(); });

    // The watches are set up last, after every widget that showQuiz touches already exists.
    StateContainer& state = context.state;
    m_sessions = state.watch(recentSessionsProvider(m_routeQuiz.id),
                             [this](const AsyncValue<std::vector<QuizResult>>& sessions) {
                                 // The sessions and leaderboard states are stored only so that
                                 // loadErrors can list their messages.
                                 m_sessionsState = sessions;
                             });
    m_leaderboard = state.watch(leaderboardPreviewProvider(m_routeQuiz.id),
                                [this](const AsyncValue<std::vector<LeaderboardEntry>>& entries) {
                                    m_leaderboardState = entries;
                                });
    m_quiz = state.watch(quizProvider(m_key),
                         [this](const AsyncValue<LoadedQuiz>& loaded) { showQuiz(loaded); });
}

QWidget* DashboardScreen::buildCards() {
    ScreenContext& screen = context();
    // This card and the menu's edit entry push "/edit-questions" with the same "quizItem"
    // argument, the dashboard key.
    m_questionsCard = new QuestionsCard(screen, m_routeQuiz.id, [this] {
        context().router.push("/edit-questions", RouteArguments{{"quizItem", m_key}});
    });
    m_quickStatsCard = new QuickStatsCard(screen, m_key);
    connect(m_quickStatsCard, &QPushButton::clicked, this,
            [this] { context().router.push("/view_statistics", m_routeQuiz); });
    m_recentCard = new RecentActivityCard(screen, m_routeQuiz.id);
    connect(m_recentCard, &QPushButton::clicked, this,
            [this] { context().router.push("/view_history", shownQuiz()); });
    m_personalBestCard = new PersonalBestCard(screen, m_routeQuiz.id);
    connect(m_personalBestCard, &QPushButton::clicked, this,
            [this] { context().router.push("/leaderboard", shownQuiz()); });
    m_documentsCard = new SupportingDocumentsCard(screen.localisation, [this] {
        context().router.push("/supporting-documents", RouteArguments{{"quiz", shownQuiz()}});
    });
    // The achievement card receives its quiz only in showQuiz.
    m_achievementCard = new AchievementCard(screen);

    auto* cards = new QWidget;
    cards->setObjectName("dashboardCards");
    auto* column = new QVBoxLayout(cards);
    column->setContentsMargins(kCardSpace, kCardSpace, kCardSpace, kCardSpace);
    column->setSpacing(kCardSpace);
    // The order of this list is the order of the cards on screen.
    for (QWidget* card :
         std::initializer_list<QWidget*>{m_questionsCard, m_quickStatsCard, m_recentCard,
                                         m_personalBestCard, m_documentsCard, m_achievementCard}) {
        column->addWidget(card);
    }
    column->addStretch();
    m_scroll = scrollingArea(cards);
    m_scroll->setObjectName("dashboardScroll");
    // The cards scroll above the play button, never under it: it floats in a band of its own.
    auto* holder = new QWidget;
    auto* band = new QVBoxLayout(holder);
    // The bottom margin reserves the play button's band below the scroll area.
    band->setContentsMargins(0, 0, 0, FloatingActionButton::kBandHeight);
    band->addWidget(m_scroll);
    return holder;
}

void DashboardScreen::buildMenu() {
    m_menu = new SideMenu(this);
    m_menu->addDivider();
    m_menu->addEntry("editQuestionsEntry", Icon::Edit, [this] {
        log::debug("DashboardScreen: Pushing /edit-questions");
        context().router.push("/edit-questions", RouteArguments{{"quizItem", m_key}});
    });
    m_menu->addEntry("settingsEntry", Icon::Settings,
                     [this] { context().router.push("/settings"); });
    m_menu->addEntry("feedbackEntry", Icon::Feedback,
                     [this] { context().router.push("/feedback"); });
    m_menu->addDivider();
    // This is the edition's app-specific config row, which is read again for the URI at click
    // time.
    const auto row = AppConfig::instance().appSpecificConfig();
    for (const EditionLink& link : kEditionLinks) {
        // The blog is offered only by editions that name one.
        if (std::string(link.editionKey) == "blog" && !hasText(row, "blog")) {
            continue;
        }
        m_menu->addEntry(link.objectName, link.icon,
                         [this, key = std::string(link.editionKey)] { openEditionLink(key); });
    }
    m_menu->addEntry("developerWebsiteEntry", Icon::Code, [this] { openDeveloperWebsite(); });
    m_menu->addEntry("appInfoEntry", Icon::Info, [this] { showAppInfo(); });
}

void DashboardScreen::retranslate() {
    m_menuButton->setLabel(text("dashboard.openMenu"));
    m_refreshButton->setLabel(text("dashboard.refresh"));
    m_playButton->setLabel(text("dashboard.startQuiz"));
    // buildMenu always adds these five entries, so their findChild results are used without a
    // check.
    const std::pair<const char*, const char*> entries[] = {
        {"editQuestionsEntry", "editQuestions.title"},
        {"settingsEntry", "settings.title"},
        {"feedbackEntry", "feedback.title"},
        {"developerWebsiteEntry", "drawer.developerWebsite"},
        {"appInfoEntry", "drawer.appInfo"}};
    for (const auto& [name, key] : entries) {
        m_menu->findChild<QPushButton*>(name)->setText(text(key));
    }
    for (const EditionLink& link : kEditionLinks) {
        // This lookup is checked because the blog entry may be missing.
        if (auto* entry = m_menu->findChild<QPushButton*>(link.objectName)) {
            entry->setText(text(link.labelKey));
        }
    }
    // After a language change, a standing error is shown again, rebuilt in the new language.
    if (m_quizState.hasError()) {
        m_body->showError(loadErrors());
    }
    m_body->setRetry(text("common.retry"), [this] { refresh(); });
}

void DashboardScreen::showQuiz(const AsyncValue<LoadedQuiz>& loaded) {
    m_quizState = loaded;
    // Visibility follows hasData and is set before the loading branch, so it holds in every state.
    m_playButton->setVisible(loaded.hasData());
    if (loaded.isLoading()) {
        m_body->showLoading();
        return;
    }
    // Dropping the loaded quiz makes shownQuiz fall back to the route quiz and restores the
    // route's title.
    if (loaded.hasError()) {
        log::debug("DashboardScreen", "Error loading dashboard", loaded.errorMessage());
        m_loadedQuiz.reset();
        m_body->showError(loadErrors());
        m_header->setTitle(QString::fromStdString(m_routeQuiz.name));
        return;
    }
    m_loadedQuiz = loaded.value().quiz;
    m_header->setTitle(QString::fromStdString(m_loadedQuiz->name));
    m_menu->setTitle(m_header->title());
    // The questions card gets the whole LoadedQuiz, while the other cards get only its Quiz.
    m_questionsCard->setQuiz(loaded.value());
    m_documentsCard->setQuiz(*m_loadedQuiz);
    m_achievementCard->setQuiz(*m_loadedQuiz);
    m_body->showContent();
}

// The errors of the quiz, the newest sessions and the leaderboard preview, one per line.
QString DashboardScreen::loadErrors() const {
    // Suppose the quiz fails with "x" and the leaderboard with "y" while sessions succeed. The
    // text is then the load-error line, then "x", then "y", each on its own line; empty messages
    // are skipped.
    QString errors = text("dashboard.loadError");
    for (const std::string* error : {&m_quizState.errorMessage(), &m_sessionsState.errorMessage(),
                                     &m_leaderboardState.errorMessage()}) {
        if (!error->empty()) {
            errors += "\n" + QString::fromStdString(*error);
        }
    }
    return errors;
}

const Quiz& DashboardScreen::shownQuiz() const {
    return m_loadedQuiz ? *m_loadedQuiz : m_routeQuiz;
}

void DashboardScreen::handlePlayButton(const Quiz& quiz) {
    // A quiz with no questions shows a message instead of opening the start screen.
    if (quiz.questions.empty()) {
        showMessage(text("dashboard.noQuestionsAvailable"));
        return;
    }
    // A copy with every question, in its order: the start screen narrows the run down itself.
    context().router.push("/start-quiz", quiz);
}

void DashboardScreen::refresh() {
    StateContainer& state = context().state;
    // Invalidating each provider prompts the watches above to deliver fresh states. The statistics
    // manager is invalidated under the same key.
    state.invalidate(quizProvider(m_key));
    state.invalidate(recentSessionsProvider(m_routeQuiz.id));
    state.invalidate(leaderboardPreviewProvider(m_routeQuiz.id));
    state.invalidate(quizStatisticManagerProvider(m_key));
}

void DashboardScreen::openMenu() {
    // The menu title is copied again in case the header changed since the last load.
    m_menu->setTitle(m_header->title());
    m_menu->open();
}

void DashboardScreen::openEditionLink(const std::string& key) {
    openOutside(*context().links, getFullUri(AppConfig::instance().appSpecificConfig(), key));
}

void DashboardScreen::openDeveloperWebsite() {
    const std::string website = AppConfig::instance().text("developerWebsite");
    // An empty developer website makes the entry do nothing.
    if (website.empty()) {
        return;
    }
    openOutside(*context().links, QUrl(QString::fromStdString(website)));
}

void DashboardScreen::showAppInfo() {
    const AppConfig& config = AppConfig::instance();
    // The dialog has only a cancel button, so it serves as a notice, and its answer is not used.
    ConfirmDialog::ask(this, {.title = QString::fromStdString(config.appName()),
                              .text = text("dashboard.appInfo.version",
                                           QString::fromStdString(config.appVersion())),
                              .cancel = text("common.cancel")});
}

}  // namespace trainer
