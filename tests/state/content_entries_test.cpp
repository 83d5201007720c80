/*
 * Tests the entries that load content through the asset loader the fixture installs. The dashboard
 * feeds of a quiz read what the results folder holds when they build. A glossary's flashcards are
 * read from the bundle and kept once read, while a path with no file ends in an error message.
 * Each test writes its files into a temporary documents folder and drives the builds by running
 * the manual executor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "domain/config/app_config.h"
#include "domain/content/asset_loader.h"
#include "domain/support/json_reading.h"
#include "state/dashboard_feed_providers.h"
#include "state/flashcards_provider.h"
#include "state/state_container.h"
#include "tests/support/temporary_documents.h"

namespace trainer {
namespace {

using testing::TemporaryDocuments;

const std::string kGlossary = "assets/data/quizzes/quiz_data/NetBasics-en-glossary.csv";

class ContentEntriesTest : public ::testing::Test {
protected:
    ContentEntriesTest() {
        // The loader is installed before the container is used and reads its bundle from a folder
        // inside the temporary documents; the destructor removes it again, so no later test sees
        // these folders.
        AssetLoader::setInstanceForTesting(std::make_unique<AssetLoader>(
            AssetFolder(bundle()), documents.folder().path(), ContentKeyInputs{"1", "x"}));
    }
    ~ContentEntriesTest() override { AssetLoader::setInstanceForTesting(nullptr); }

    std::filesystem::path bundle() const { return documents.folder().path() / "bundle"; }

    TemporaryDocuments documents;
    ManualExecutor executor;
    StateContainer container{executor};
};

TEST_F(ContentEntriesTest, DashboardFeedsLoadLaterFromTheResultsFolder) {
    // The session file is written before any watch, so the first build already finds the one
    // stored result.
    const QuizResult stored{.id = 8, .date = makeLocalDateTime(2026, 3, 6, 18)};
    documents.folder().write(documents.resultsPath() / "quiz_8_sessions.json",
                             Json::array({stored.toJson()}).dump());
    std::vector<std::string> seen;
    const Subscription sessions = container.watch(
        recentSessionsProvider(8), [&](const AsyncValue<std::vector<QuizResult>>& state) {
            seen.push_back(state.hasData() ? std::to_string(state.value().size()) : "loading");
        });
    const Subscription board = container.watch(leaderboardPreviewProvider(8), [](auto&) {});
    executor.runAll();

    // The build runs only when the executor runs, so the observer sees loading first and then data
    // with one session.
    EXPECT_EQ(seen, (std::vector<std::string>{"loading", "1"}));
    EXPECT_EQ(container.read(recentSessionsProvider(8)).value().front(), stored);
    EXPECT_TRUE(container.read(leaderboardPreviewProvider(8)).value().empty());
}

TEST_F(ContentEntriesTest, GlossaryIsReadOncePerPathAndKept) {
    documents.folder().write(bundle() / "data/quizzes/quiz_data/NetBasics-en-glossary.csv",
                             "headline,description,category\nRouter,Forwards packets,Devices\n");
    {
        const Subscription cards = container.watch(flashcardsProvider(kGlossary), [](auto&) {});
        executor.runAll();
    }
    executor.runAll();
    // The bundle is deleted after the subscription has ended and the executor has run, so the
    // value read below can only be the one kept from the first read.
    std::filesystem::remove_all(bundle());

    const auto kept = container.read(flashcardsProvider(kGlossary));
    ASSERT_TRUE(kept.hasData());
    EXPECT_EQ(kept.value(), (std::vector{Flashcard{"Router", "Forwards packets", "Devices"}}));

    const std::string missing = "assets/data/quizzes/quiz_data/Other-en-glossary.csv";
    container.read(flashcardsProvider(missing));
    executor.runAll();
    EXPECT_EQ(container.read(flashcardsProvider(missing)).errorMessage(),
              "Could not load flashcard content");
}

}  // namespace
}  // namespace trainer
