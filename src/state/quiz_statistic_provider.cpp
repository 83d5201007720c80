#include "state/quiz_statistic_provider.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "domain/config/app_config.h"
#include "domain/config/data_folders.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/log.h"
#include "domain/training/question_sync_digest.h"
#include "state/quiz_manager_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

// What a manager's questions were last brought in step with: the fingerprint of the user's files
// read then (none when unknown) and what those questions give their statistics.
struct SyncedContent {
    std::optional<std::size_t> fingerprint;
    std::vector<QuestionSyncPart> digest;
};

// The live manager of each quiz id, with what it was last brought in step with. The entries own
// the managers; the registry also holds each one until a look-up finds its statistics stored, so
// that a manager whose save failed outlives its entries, and the next entry of its quiz shares
// it instead of reading the files without the answers that memory alone holds.
class ManagerRegistry {
public:
    std::shared_ptr<QuizStatisticManager> find(int quizId) {
        releaseStored();
        const auto found = m_managers.find(quizId);
        return found == m_managers.end() ? nullptr : found->second.manager.lock();
    }
    void add(int quizId, const std::shared_ptr<QuizStatisticManager>& manager,
             SyncedContent synced) {
        m_managers[quizId] = {manager, manager, std::move(synced)};
    }
    void recordSync(int quizId, SyncedContent synced) {
        m_managers.at(quizId).synced = std::move(synced);
    }
    // True when the user's files still hold what the manager was last brought in step with and
    // its statistics still match those questions (a reset or a replay rebuilds them from the
    // questions the manager was made with).
    bool inStep(int quizId, const std::optional<std::size_t>& fingerprint) const {
        const Registered& registered = m_managers.at(quizId);
        const auto manager = registered.manager.lock();
        return manager && fingerprint && registered.synced.fingerprint == fingerprint &&
               statisticsInStep(manager->statistics(), registered.synced.digest);
    }

private:
    struct Registered {
        std::weak_ptr<QuizStatisticManager> manager;
        std::shared_ptr<QuizStatisticManager> held;
        SyncedContent synced;
    };

    // A manager whose statistics are stored goes once no entry holds it; the others stay held.
    void releaseStored() {
        for (auto& [quizId, registered] : m_managers) {
            if (registered.held && !registered.held->hasUnsavedStatistics()) {
                registered.held.reset();
                registered.held = registered.manager.lock();
            }
        }
    }

    std::unordered_map<int, Registered> m_managers;
};

const Provider<std::shared_ptr<ManagerRegistry>> managerRegistryProvider{
    "quizStatisticManagerRegistry",
    [](Ref&) { return std::make_shared<ManagerRegistry>(); },
    {.kept = true, .immediate = true}};

void logLine(const std::string& message, const std::string& error = {}) {
    log::debug({}, "[Provider] " + message, error);
}

LoadedQuiz buildQuiz(const QuizManager& quizManager, const QuizListItem& key) {
    const std::string id = std::to_string(key.id);
    logLine("Loading Quiz data directly via QuizManager for " + id + "...");
    try {
        LoadedQuiz loaded = quizManager.build(key);
        logLine("Successfully loaded Quiz data via QuizManager for " + id + ".");
        return loaded;
    } catch (const std::exception& error) {
        logLine("Error loading quiz data via QuizManager for " + id, error.what());
        throw std::runtime_error("Failed to load Quiz data for quizId " + id +
                                 " via QuizManager: " + error.what());
    }
}

void initialize(QuizStatisticManager& manager) {
    const std::string id = std::to_string(manager.quizId());
    logLine("Awaiting manager.initializeStatistics() for " + id + "...");
    manager.initializeStatistics();
    logLine("manager.initializeStatistics() completed for " + id + ".");
}

// What the user's files hold now; none when that cannot be told.
std::optional<std::size_t> fingerprintOf(const QuizManager& quizManager, const QuizListItem& key) {
    try {
        return quizManager.userContentFingerprint(key);
    } catch (const std::exception& error) {
        logLine(
            "Could not tell whether the content of quizId " + std::to_string(key.id) + " changed",
            error.what());
        return std::nullopt;
    }
}

// A shared manager was made with the questions of its time: questions added since (an import,
// another entry's save) get their statistics now, so every entry of the quiz counts them. The
// quiz is read again only when its files changed since, or the statistics left its questions.
void keepInStep(ManagerRegistry& registry, QuizStatisticManager& manager,
                const QuizManager& quizManager, const QuizListItem& key) {
    const std::optional<std::size_t> fingerprint = fingerprintOf(quizManager, key);
    if (registry.inStep(key.id, fingerprint)) {
        return;
    }
    try {
        const LoadedQuiz loaded = quizManager.build(key);
        if (manager.syncQuestions(loaded.quiz.questions)) {
            logLine("Brought the statistics of quizId " + std::to_string(key.id) +
                    " in line with its questions.");
        }
        registry.recordSync(key.id, {fingerprint, syncDigestOf(loaded.quiz.questions)});
    } catch (const std::exception& error) {
        logLine("Could not bring the statistics of quizId " + std::to_string(key.id) +
                    " in line with its questions",
                error.what());
    }
}

std::shared_ptr<QuizStatisticManager> managerFor(Ref& ref, const QuizListItem& key) {
    const std::string id = std::to_string(key.id);
    logLine("quizStatisticManagerProvider invoked for quizId: " + id);
    const auto registry = ref.read(managerRegistryProvider).value();
    const auto quizManager = ref.read(statisticsQuizManagerProvider).value();
    if (const auto shared = registry->find(key.id)) {
        logLine("Sharing the QuizStatisticManager of quizId " + id + ".");
        initialize(*shared);
        keepInStep(*registry, *shared, *quizManager, key);
        // The quiz settings editor may have stored new exam settings since the manager read them.
        if (shared->reloadExamSettings()) {
            logLine("Took the new exam settings of quizId " + id + ".");
        }
        return shared;
    }
    StatisticsEnvironment environment = ref.read(statisticsEnvironmentProvider).value();
    // Taken before the read, so that a change while reading shows at the next entry.
    const std::optional<std::size_t> fingerprint = fingerprintOf(*quizManager, key);
    LoadedQuiz loaded = buildQuiz(*quizManager, key);
    std::vector<QuestionSyncPart> digest = syncDigestOf(loaded.quiz.questions);
    logLine("Have " + std::to_string(loaded.quiz.questions.size()) +
            " questions for quizId: " + id + ".");
    logLine("Creating QuizStatisticManager instance for " + id + "...");
    auto manager = std::make_shared<QuizStatisticManager>(
        std::move(loaded.quiz.questions), key.id, std::move(environment), loaded.userContentLoaded);
    initialize(*manager);
    registry->add(key.id, manager, {fingerprint, std::move(digest)});
    return manager;
}

}  // namespace

const Provider<StatisticsEnvironment> statisticsEnvironmentProvider{
    "statisticsEnvironmentProvider",
    [](Ref& ref) {
        AssetFolder assets = ref.read(installedAssetsProvider).value();
        const AppConfig& config = AppConfig::instance();
        return StatisticsEnvironment{
            .resultsFolder = config.resultsPath(),
            .examSettings = {.quizzesFolder = quizDataFolder(config.path()),
                             .assets = std::move(assets),
                             .contentKey = contentKeyInputs(config)},
            .clock = std::make_shared<SystemWallClock>(),
            .random = std::make_shared<SystemRandomSource>()};
    },
    {.kept = true, .immediate = true}};

const Provider<std::shared_ptr<QuizStatisticManager>, QuizListItem> quizStatisticManagerProvider{
    "quizStatisticManagerProvider", managerFor};

void refreshQuizStatistics(StateContainer& container, int quizId) {
    container.invalidateWhere(quizStatisticManagerProvider,
                              [quizId](const QuizListItem& key) { return key.id == quizId; });
}

}  // namespace trainer
