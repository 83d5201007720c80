#include "state/quiz_statistic_provider.h"

#include <exception>
#include <stdexcept>
#include <unordered_map>

#include "domain/config/app_config.h"
#include "domain/config/data_folders.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/log.h"
#include "state/quiz_manager_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

// The live manager of each quiz id. Holds them weakly: the entries own them.
class ManagerRegistry {
public:
    std::shared_ptr<QuizStatisticManager> find(int quizId) const {
        const auto found = m_managers.find(quizId);
        return found == m_managers.end() ? nullptr : found->second.lock();
    }
    void add(int quizId, const std::shared_ptr<QuizStatisticManager>& manager) {
        m_managers[quizId] = manager;
    }

private:
    std::unordered_map<int, std::weak_ptr<QuizStatisticManager>> m_managers;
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

// A shared manager was made with the questions of its time: questions added since (an import,
// another entry's save) get their statistics now, so every entry of the quiz counts them.
void keepInStep(QuizStatisticManager& manager, const QuizManager& quizManager,
                const QuizListItem& key) {
    try {
        const LoadedQuiz loaded = quizManager.build(key);
        if (manager.syncQuestions(loaded.quiz.questions)) {
            logLine("Brought the statistics of quizId " + std::to_string(key.id) +
                    " in line with its questions.");
        }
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
        keepInStep(*shared, *quizManager, key);
        return shared;
    }
    StatisticsEnvironment environment = ref.read(statisticsEnvironmentProvider).value();
    LoadedQuiz loaded = buildQuiz(*quizManager, key);
    logLine("Have " + std::to_string(loaded.quiz.questions.size()) +
            " questions for quizId: " + id + ".");
    logLine("Creating QuizStatisticManager instance for " + id + "...");
    auto manager = std::make_shared<QuizStatisticManager>(
        std::move(loaded.quiz.questions), key.id, std::move(environment), loaded.userContentLoaded);
    initialize(*manager);
    registry->add(key.id, manager);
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
