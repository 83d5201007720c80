#include "training/statistic_files.h"

#include "support/paths.h"

namespace trainer {

StatisticFiles::StatisticFiles(std::filesystem::path resultsFolder, int quizId)
    : m_folder(std::move(resultsFolder)), m_quizId(quizId) {}

std::filesystem::path StatisticFiles::prefix() const {
    return m_folder / ("quiz_" + std::to_string(m_quizId));
}

std::filesystem::path StatisticFiles::withSuffix(const char* suffix) const {
    std::filesystem::path file = prefix();
    file += suffix;
    return file;
}

std::optional<std::string> StatisticFiles::readQuestionStatistics(
    StatisticMap& into, const StoredFileOwner& owner) const {
    const auto addAll = [&into](const Json& statistics) {
        requireArray(statistics, "question statistics");
        for (const Json& element : statistics) {
            into.put(QuestionStatistic::fromJson(element));
        }
        return true;
    };
    const auto stored = readStoredJsonFile(questionsFile(), addAll, owner);
    if (stored.movedAsideBecause) {
        return stored.movedAsideBecause;
    }
    if (!stored.value) {
        return "Statistics file not found: " + pathToUtf8(questionsFile());
    }
    return std::nullopt;
}

bool StatisticFiles::ensureFolder() const {
    if (std::filesystem::exists(m_folder)) {
        return false;
    }
    std::filesystem::create_directories(m_folder);
    return true;
}

}  // namespace trainer
