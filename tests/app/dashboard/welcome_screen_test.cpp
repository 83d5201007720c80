// The way in: the welcome page hands over to the fixed quiz's dashboard or to the quiz selection,
// and "/start" does the same without the delay. Failures show one line and a retry.

#include <QLabel>
#include <QPushButton>

#include "app/authoring/quiz_card.h"
#include "app/authoring/quiz_selection_screen.h"
#include "app/dashboard/dashboard_screen.h"
#include "app/dashboard/fixed_quiz_hand_over.h"
#include "app/dashboard/start_page.h"
#include "app/dashboard/welcome_screen.h"
#include "app/shell/app_router.h"
#include "app/widgets/loading_stack.h"
#include "domain/config/app_config.h"
#include "domain/content/asset_folder.h"
#include "domain/content/quiz_list_manager.h"
#include "state/quiz_manager_provider.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

// Each test starts from the fixture's router and state; only the edition changes where a test asks
// for it.
class WelcomeScreenTest : public testing::ScreenFixture {
protected:
    // The edition of the name over the same documents folder.
    void useEdition(const std::string& name) {
        // Replaces the process-wide config with one under another name but the same path, so the
        // documents folder stays put while the quiz list and hand-over follow the new edition.
        AppConfig::setInstanceForTesting(
            std::make_unique<AppConfig>(name, AppConfig::instance().path()));
    }
};

// Before `settle` the welcome page shows its text; afterwards the hand-over has replaced it. A
// depth of 1 shows the dashboard was put in its place rather than pushed on top.
TEST_F(WelcomeScreenTest, ReplacesItselfWithTheFixedQuizDashboard) {
    router.go("/");
    auto* welcome = qobject_cast<WelcomeScreen*>(currentPage());
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(find<QLabel>("welcomeText")->text().toStdString(),
              "Welcome! Let's get you ready for your networking exam.");
    saveScreenshots("welcome");

    settle();
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(router.depth(), 1u) << "the welcome page is replaced, not kept below";
    auto* dashboard = qobject_cast<DashboardScreen*>(currentPage());
    ASSERT_NE(dashboard, nullptr);
    EXPECT_EQ(dashboard->key().id, 8);
}

// The retry reruns the hand-over under the config current at the click, so switching the edition
// first lets it reach the dashboard.
TEST_F(WelcomeScreenTest, QuizMissingFromTheListShowsWhatFailedAndRetries) {
    // An edition of one quiz, whose quiz the shipped list does not hold.
    useEdition("Galwyn");
    router.go("/");
    settle();
    auto* welcome = qobject_cast<WelcomeScreen*>(currentPage());
    ASSERT_NE(welcome, nullptr);
    LoadingStack* stack = welcome->handOver()->stack();
    EXPECT_TRUE(stack->showsError());
    EXPECT_EQ(stack->errorText().toStdString(), "The quiz list holds no quiz with the id 7.");

    useEdition("Esterby");
    click(stack->retryButton());
    settle();
    EXPECT_EQ(router.location(), "/quiz-dashboard");
}

// The list file is copied to ".bak" and a folder is put in its place, so reading the list fails.
// The hand-over falls back to the backup without removing the folder.
TEST_F(WelcomeScreenTest, ListThatCannotBeReadFallsBackToItsBackupAndTheQuizOpens) {
    const auto list = AppRouter::quizListManager()->quizListFile();
    AppRouter::quizListManager()->loadQuizList();
    std::filesystem::copy_file(list, std::filesystem::path(list.string() + ".bak"));
    std::filesystem::remove(list);
    std::filesystem::create_directories(list);

    router.go("/");
    settle();

    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_TRUE(std::filesystem::is_directory(list)) << "a folder in the list's place stays";
}

// With an empty assets folder the list is missing. The narrow 390 × 844 window checks that the
// long error, with file and reason, still fits in full.
TEST_F(WelcomeScreenTest, ErrorIsShownWholeWithTheFileAndTheReason) {
    // Assets without the shipped list: the list cannot be loaded.
    const testing::TemporaryFolder emptyAssets;
    state.provide(installedAssetsProvider, AssetFolder(emptyAssets.path()));
    host.resize(390, 844);
    router.go("/");
    settle();

    auto* welcome = qobject_cast<WelcomeScreen*>(currentPage());
    ASSERT_NE(welcome, nullptr);
    LoadingStack* stack = welcome->handOver()->stack();
    ASSERT_TRUE(stack->showsError());
    EXPECT_EQ(stack->errorText().toStdString(),
              "The quiz list could not be loaded: Asset not found: "
              "assets/data/quizzes/quiz_list.json");
    testing::expectShownWhole(stack->findChild<QLabel*>("loadError"), welcome);
    saveScreenshots("welcome-error");
}

// An edition of several quizzes replaces the welcome page with the selection, again at depth 1.
TEST_F(WelcomeScreenTest, EditionOfSeveralQuizzesGoesToTheQuizSelection) {
    useEdition("Lumora");
    router.go("/");
    settle();
    EXPECT_EQ(router.location(), "/quiz-selection");
    EXPECT_EQ(router.depth(), 1u);
}

// Checked without `settle`: the image error label replaces the image at once, and the welcome text
// is still shown.
TEST_F(WelcomeScreenTest, MissingPictureShowsTheErrorIconAboveTheText) {
    testing::TemporaryFolder emptyAssets;
    state.provide(installedAssetsProvider, AssetFolder(emptyAssets.path()));
    router.go("/");
    EXPECT_NE(find<QLabel>("welcomeImageError"), nullptr);
    EXPECT_EQ(find<QLabel>("welcomeImage"), nullptr);
    EXPECT_FALSE(find<QLabel>("welcomeText")->text().isEmpty());
}

// "/start" shows the loading state at first and then holds the dashboard itself, so the route
// stays "/start" instead of moving to "/quiz-dashboard".
TEST_F(WelcomeScreenTest, StartOpensTheFixedQuizDashboardInPlace) {
    router.go("/start");
    auto* start = qobject_cast<StartPage*>(currentPage());
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->handOver()->stack()->isLoading());
    settle();
    ASSERT_NE(start->dashboard(), nullptr);
    EXPECT_EQ(start->dashboard()->key().id, 8);
    EXPECT_EQ(router.location(), "/start");
}

// The selection screen becomes the current page while the route stays "/start", with no message
// page of the router's own, and it lists the one quiz the fixture's assets hold.
TEST_F(WelcomeScreenTest, StartInAnEditionOfSeveralQuizzesShowsTheQuizSelection) {
    useEdition("Lumora");
    router.go("/start");
    settle();
    ASSERT_NE(qobject_cast<QuizSelectionScreen*>(currentPage()), nullptr)
        << currentPage()->metaObject()->className();
    EXPECT_EQ(router.location(), "/start");
    EXPECT_EQ(find<QLabel>("messagePageText"), nullptr) << "no page of the router's own";
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "Choose a quiz");
    const QList<QuizCard*> cards = currentPage()->findChildren<QuizCard*>("quizCard");
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.front()->findChild<QLabel*>("quizName")->text(), "Networking Essentials");
}

}  // namespace
}  // namespace trainer
