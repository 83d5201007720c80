/*
 * Builds the paths of a quiz's statistic files from the results folder and the quiz id, and reads
 * the question statistics file into a StatisticMap through readStoredJsonFile. Two readers are
 * handed over: a plain scanner for text as this program writes it, and a generic JSON reader for
 * any other text.
 */
#include "domain/training/statistic_files.h"

#include "domain/support/folders.h"
#include "domain/support/json_reading.h"
#include "domain/support/paths.h"
#include "domain/support/plain_json_scanner.h"

namespace trainer {

StatisticFiles::StatisticFiles(std::filesystem::path resultsFolder, int quizId)
    : m_folder(std::move(resultsFolder)), m_quizId(quizId) {}

std::filesystem::path StatisticFiles::prefix() const {
    return m_folder / ("quiz_" + std::to_string(m_quizId));
}

std::filesystem::path StatisticFiles::withSuffix(const char* suffix) const {
    std::filesystem::path file = prefix();
    // += extends the file name instead of adding a path component: quiz_7 becomes
    // quiz_7_questions.json, not quiz_7/_questions.json.
    file += suffix;
    return file;
}

std::optional<std::string> StatisticFiles::readQuestionStatistics(
    StatisticMap& into, const StoredFileOwner& owner) const {
    const auto addAll = [&into](const Json& statistics) {
        // A top level that is not an array is rejected before any element goes in.
        requireArray(statistics, "question statistics");
        for (const Json& element : statistics) {
            into.put(QuestionStatistic::fromJson(element));
        }
        return true;
    };
    // The file as this program writes it is read straight from its text; all of it, before
    // anything goes into `into`, so that a text declined halfway is read again the generic way.
    const auto addAllPlain = [&into](std::string_view text) -> std::optional<bool> {
        std::vector<QuestionStatistic> statistics;
        try {
            PlainJsonScanner in(text);
            in.expect('[');
            if (!in.take(']')) {
                do {
                    statistics.push_back(QuestionStatistic::fromPlainJson(in));
                } while (in.take(','));
                in.expect(']');
            }
            in.end();
        } catch (const PlainJsonScanner::Declined&) {
            return std::nullopt;
        }
        for (QuestionStatistic& statistic : statistics) {
            into.put(std::move(statistic));
        }
        return true;
    };
    const auto stored = readStoredJsonFile(questionsFile(), addAll, owner, addAllPlain);
    if (stored.movedAsideBecause) {
        return stored.movedAsideBecause;
    }
    // No value and no moved-aside reason means the file was not there.
    if (!stored.value) {
        return "Statistics file not found: " + pathToUtf8(questionsFile());
    }
    return std::nullopt;
}

bool StatisticFiles::ensureFolder() const {
    // Any existing entry at the path counts, so nothing is created and false is returned.
    if (std::filesystem::exists(m_folder)) {
        return false;
    }
    createFolders(m_folder);
    return true;
}

}  // namespace trainer
