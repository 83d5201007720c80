/*
 * Finds the highest question id recorded in a quiz's statistics file and in the answers of its
 * sessions file. It then picks a new question id above that, above the quiz's own questions and
 * above 9999. Each file is parsed as JSON and scanned for "questionId" values; anything malformed
 * counts as 0 and so never raises the maximum.
 */
#include "domain/authoring/new_question_id.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

#include "domain/content/id_counter.h"
#include "domain/support/json_file.h"
#include "domain/support/log.h"
#include "domain/support/paths.h"
#include "domain/training/statistic_files.h"

namespace trainer {
namespace {

// The "questionId" of a record, when it is an integer that fits.
int questionIdOf(const Json& record) {
    if (!record.is_object()) {
        return 0;
    }
    const auto id = record.find("questionId");
    if (id == record.end() || !id->is_number_integer()) {
        return 0;
    }
    const auto value = id->get<std::int64_t>();
    // Ids that are zero, negative or above int's range give 0, so they never win the max.
    return value > 0 && value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

int highestInStatistics(const Json& statistics) {
    int highest = 0;
    if (statistics.is_array()) {
        for (const Json& statistic : statistics) {
            highest = std::max(highest, questionIdOf(statistic));
        }
    }
    return highest;
}

int highestInSessions(const Json& sessions) {
    int highest = 0;
    if (!sessions.is_array()) {
        return highest;
    }
    // Each session's questionsInSession is scanned as if it were a statistics array; non-object
    // sessions and sessions without that key add nothing.
    for (const Json& session : sessions) {
        if (!session.is_object()) {
            continue;
        }
        const auto answers = session.find("questionsInSession");
        if (answers != session.end()) {
            highest = std::max(highest, highestInStatistics(*answers));
        }
    }
    return highest;
}

template <typename Highest>
int highestIn(const std::filesystem::path& file, Highest highest) {
    // Any exception while reading or parsing is logged and the file counts as 0, so one broken
    // file never blocks the editor from giving an id.
    try {
        const std::optional<Json> json = readJsonFile(file);
        // A read that returns no value also counts as 0.
        return json ? highest(*json) : 0;
    } catch (const std::exception& error) {
        log::debug("EditQuestionScreen", "Passed over the question ids of " + pathToUtf8(file),
                   error.what());
        return 0;
    }
}

}  // namespace

int highestRecordedQuestionId(const std::filesystem::path& resultsFolder, int quizId) {
    const StatisticFiles files(resultsFolder, quizId);
    return std::max(highestIn(files.questionsFile(), highestInStatistics),
                    highestIn(files.sessionsFile(), highestInSessions));
}

int newQuestionId(const Quiz& quiz, int highestRecorded) {
    // With 9999 as the floor, the first new id is 10000.
    constexpr int kHighestShippedId = 9999;
    const int highest = std::max({kHighestShippedId, highestId(quiz.questions), highestRecorded});
    // The check comes before the +1, which at int's maximum would overflow.
    if (highest == std::numeric_limits<int>::max()) {
        throw std::overflow_error("No question id is left above " + std::to_string(highest));
    }
    return highest + 1;
}

}  // namespace trainer
