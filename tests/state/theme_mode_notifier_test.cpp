/*
 * Tests the notifier that reads the "theme_mode" integer from the provided preferences store and
 * toggles it. Each container loads the mode only when its executor runs, so a first read shows
 * loading, and the fixture's runAll finishes that load. A toggle goes system, light, dark, system
 * and stores 1, 2, 0, showing each new mode before it is stored. Once loaded, the mode is kept by
 * the container rather than read again from the store.
 */
#include "state/theme_mode_notifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "state/preferences_provider.h"
#include "state/state_container.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_preferences.h"

namespace trainer {
namespace {

class ThemeModeNotifierTest : public ::testing::Test {
protected:
    // Every fixture test gets the same empty memory store, so a test can seed "theme_mode" before
    // its first read starts the load.
    ThemeModeNotifierTest() { container.provide(preferencesProvider, preferences); }

    ThemeMode loadedMode() {
        // This read starts the load; if it already shows an error, the value() after runAll would
        // have nothing to give.
        EXPECT_FALSE(container.read(themeModeNotifierProvider).hasError());
        executor.runAll();
        return container.read(themeModeNotifierProvider).value();
    }
    void toggle() { container.notifier(themeModeNotifierProvider)->toggle(); }

    std::shared_ptr<testing::MemoryPreferences> preferences =
        std::make_shared<testing::MemoryPreferences>();
    ManualExecutor executor;
    StateContainer container{executor};
};

// Only 1 and 2 name a mode; a missing key, 0, 5 and -1 all read as system.
TEST_F(ThemeModeNotifierTest, ReadsTheStoredNumberAndAnythingElseAsSystem) {
    struct Case {
        std::optional<int> stored;
        ThemeMode expected;
    };
    const std::vector<Case> cases = {{std::nullopt, ThemeMode::system},
                                     {0, ThemeMode::system},
                                     {1, ThemeMode::light},
                                     {2, ThemeMode::dark},
                                     {5, ThemeMode::system},
                                     {-1, ThemeMode::system}};
    for (const Case& c : cases) {
        auto store = std::make_shared<testing::MemoryPreferences>();
        if (c.stored) {
            store->setInteger("theme_mode", *c.stored);
        }
        // Each case needs its own executor and container, because a container keeps a loaded mode
        // and would not read the next store.
        ManualExecutor caseExecutor;
        StateContainer caseContainer(caseExecutor);
        caseContainer.provide(preferencesProvider, store);
        EXPECT_TRUE(caseContainer.read(themeModeNotifierProvider).isLoading());
        caseExecutor.runAll();
        EXPECT_EQ(caseContainer.read(themeModeNotifierProvider).value(), c.expected)
            << "stored " << c.stored.value_or(-99);
    }
}

TEST_F(ThemeModeNotifierTest, ThreeTogglesFromSystemShowEachModeBeforeStoringOneTwoZero) {
    // Recording the stored value at each shown change tells whether the screen changes before or
    // after the store is written.
    std::vector<std::pair<ThemeMode, std::optional<int>>> seen;  // (shown, stored) at each change
    const Subscription subscription =
        container.watch(themeModeNotifierProvider, [&](const AsyncValue<ThemeMode>& state) {
            if (state.hasData()) {
                seen.emplace_back(state.value(), preferences->integer("theme_mode"));
            }
        });
    ASSERT_EQ(loadedMode(), ThemeMode::system);

    std::vector<std::optional<int>> stored;
    for (int i = 0; i < 3; ++i) {
        toggle();
        stored.push_back(preferences->integer("theme_mode"));
    }

    EXPECT_EQ(stored, (std::vector<std::optional<int>>{1, 2, 0}));
    // The first pair is the load itself; each toggle's pair still holds the previous stored value,
    // e.g. light is shown while nothing is stored yet.
    const std::vector<std::pair<ThemeMode, std::optional<int>>> expected = {
        {ThemeMode::system, std::nullopt},
        {ThemeMode::light, std::nullopt},
        {ThemeMode::dark, 1},
        {ThemeMode::system, 2}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ThemeModeNotifierTest, StoredFiveReadsAsSystemAndTheNextToggleStoresLight) {
    testing::LogCapture log;
    preferences->setInteger("theme_mode", 5);

    EXPECT_EQ(loadedMode(), ThemeMode::system);
    // From system the toggle goes to light and stores 1, just as from a stored 0.
    toggle();

    EXPECT_EQ(container.read(themeModeNotifierProvider).value(), ThemeMode::light);
    EXPECT_EQ(preferences->integer("theme_mode"), 1);
    EXPECT_TRUE(log.contains("Stored theme mode 5 is not 0 to 2"));
}

TEST_F(ThemeModeNotifierTest, TogglesBeforeTheModeLoadedEachStartFromTheCurrentMode) {
    preferences->setInteger("theme_mode", 1);
    const Subscription subscription = container.watch(themeModeNotifierProvider, [](auto&) {});

    // Both toggles wait on the executor behind the load, so the store still holds 1 until runAll.
    toggle();
    toggle();
    EXPECT_EQ(preferences->integer("theme_mode"), 1) << "nothing happens before the mode loads";

    // Run after the load, each toggle starts from the mode before it: light, then dark, then
    // system, so 0 ends up stored.
    EXPECT_EQ(loadedMode(), ThemeMode::system);
    EXPECT_EQ(preferences->integer("theme_mode"), 0);
}

TEST_F(ThemeModeNotifierTest, KeptModeOutlivesItsObservers) {
    {
        const Subscription subscription = container.watch(themeModeNotifierProvider, [](auto&) {});
        executor.runAll();
        toggle();
    }
    // Written after the observers are gone; the later read still shows light, so the kept mode was
    // not loaded again.
    preferences->setInteger("theme_mode", 2);
    executor.runAll();

    EXPECT_EQ(container.read(themeModeNotifierProvider).value(), ThemeMode::light);
}

TEST(ThemeModeNotifier, WithoutAPreferencesStoreTheEntryFails) {
    ManualExecutor executor;
    StateContainer container(executor);

    EXPECT_EQ(container.read(themeModeNotifierProvider).errorMessage(),
              "No preferences store was provided");
}

}  // namespace
}  // namespace trainer
