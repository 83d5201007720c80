#include "training/statistic_files.h"

#include "support/atomic_writer.h"
#include "support/file_error.h"
#include "support/file_reader.h"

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
    if (!std::filesystem::exists(file)) {
        throw FileError("find", file, "Statistics file not found");
    }
    const Json statistics = Json::parse(readFileBytes(file));
    requireArray(statistics, "question statistics");
    for (const Json& element : statistics) {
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

void StatisticFiles::write(const std::filesystem::path& file, const Json& content) {
    writeFileAtomically(file, content.dump());
}

}  // namespace trainer
