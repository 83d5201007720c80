#include "training/statistic_files.h"

#include "support/file_error.h"
#include "support/json_file.h"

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

void StatisticFiles::readQuestionStatistics(StatisticMap& into) const {
    const std::filesystem::path file = questionsFile();
    const std::optional<Json> statistics = readJsonFile(file);
    if (!statistics) {
        throw FileError("find", file, "Statistics file not found");
    }
    requireArray(*statistics, "question statistics");
    for (const Json& element : *statistics) {
        into.put(QuestionStatistic::fromJson(element));
    }
}

bool StatisticFiles::ensureFolder() const {
    if (std::filesystem::exists(m_folder)) {
        return false;
    }
    std::filesystem::create_directories(m_folder);
    return true;
}

}  // namespace trainer
