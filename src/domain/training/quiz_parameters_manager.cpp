/*
 * Keeps one parameter set per quiz as a JSON file and logs each step with a fixed prefix. Loading
 * reads the file through QuizParameters::fromJson and turns a missing file or any std::exception
 * into defaultParameters. Saving serializes, moves an unreadable old file aside, then writes, all
 * under the quiz data lock, and rethrows after a log line. Both paths create the folder first.
 */
#include "domain/training/quiz_parameters_manager.h"

#include <exception>

#include "domain/content/quiz_data_lock.h"
#include "domain/support/folders.h"
#include "domain/support/json_file.h"
#include "domain/support/log.h"
#include "domain/support/paths.h"
#include "domain/support/text_form.h"

namespace trainer {
namespace {

const std::string kPrefix = "[QuizParametersManager] ";

void logLine(const std::string& message, const std::string& error = {}) {
    log::write({{}, kPrefix + message, error, 0});
}

// Throws on anything that is not a stored parameter set; none when there is no file.
std::optional<QuizParameters> readParametersFile(const std::filesystem::path& file) {
    return readJsonFileAs(file, QuizParameters::fromJson);
}

}  // namespace

QuizParametersManager::QuizParametersManager(std::filesystem::path resultsFolder,
                                             std::shared_ptr<const WallClock> clock)
    : m_folder(std::move(resultsFolder) / "quiz_parameters"), m_clock(std::move(clock)) {}

QuizParameters QuizParametersManager::defaultParameters() {
    QuizParameters parameters;
    parameters.setName = "TRAINING";
    parameters.submitAnswerOnClick = false;
    parameters.showCorrectOnSubmit = true;
    parameters.autoNextQuestion = false;
    // Differs from the struct's initializer of 1, as do the three stop conditions and the four
    // allow flags; every other field repeats its initializer.
    parameters.maxAnswerAttempts = 0;
    parameters.timeInMin = 0;
    parameters.questionsInSession = 10;
    parameters.percentageToPass = 0.0;
    parameters.stopConditions = {StopCondition::ALL_ANSWERED, StopCondition::ALL_CORRECT,
                                 StopCondition::FIRST_WRONG};
    parameters.currentStopCondition = StopCondition::ALL_ANSWERED;
    parameters.questionPriorityOrder = {QuestionPriority::NEW, QuestionPriority::WRONG,
                                        QuestionPriority::FORGOTTEN, QuestionPriority::FAVORITES,
                                        QuestionPriority::CORRECT};
    parameters.allowSkip = true;
    parameters.allowBack = true;
    parameters.allowRetryQuiz = true;
    parameters.allowReview = true;
    parameters.showDetailedQuestionStats = true;
    parameters.usePriorityOrder = false;
    return parameters;
}

std::filesystem::path QuizParametersManager::parametersFile(int quizId) const {
    // quizId 7 gives quiz_7.json and -3 gives quiz_-3.json; std::to_string adds no padding.
    return m_folder / ("quiz_" + std::to_string(quizId) + ".json");
}

void QuizParametersManager::ensureFolder() const {
    // The log line appears only when the folder was missing, so repeated loads stay quiet.
    if (!std::filesystem::exists(m_folder)) {
        createFolders(m_folder);
        logLine("Created directory: " + pathToUtf8(m_folder));
    }
}

QuizParameters QuizParametersManager::loadParameters(int quizId) const {
    const std::filesystem::path file = parametersFile(quizId);
    const std::string id = std::to_string(quizId);
    try {
        // This call sits inside the try, so a folder that cannot be created also ends in the
        // default set rather than an exception.
        ensureFolder();
        logLine("Attempting to load parameters from: " + pathToUtf8(file));
        const std::optional<QuizParameters> stored = readParametersFile(file);
        if (!stored) {
            logLine("Parameter file not found for quiz " + id + ". Returning defaults.");
            return defaultParameters();
        }
        const QuizParameters& parameters = *stored;
        logLine(
            "Loaded params from file: usePriorityOrder=" + valueText(parameters.usePriorityOrder) +
            ", order=" + valueText(parameters.questionPriorityOrder));
        logLine("Successfully loaded parameters for quiz " + id);
        return parameters;
    } catch (const std::exception& error) {
        logLine("Error reading/parsing parameter file for quiz " + id + ". Returning defaults.",
                error.what());
        return defaultParameters();
    }
}

void QuizParametersManager::saveParameters(int quizId, const QuizParameters& parameters) const {
    const std::filesystem::path file = parametersFile(quizId);
    const std::string id = std::to_string(quizId);
    // The lock is taken before the try and held until return. The unreadable-file check and the
    // write therefore cannot interleave with another save, and the lock is still held while the
    // error is logged and rethrown.
    const auto lock = lockQuizData();
    try {
        ensureFolder();
        logLine("Attempting to save parameters to: " + pathToUtf8(file));
        const Json content = parameters.toJson();
        // Must run before writeJsonFile: once the new file replaces the old one, the unreadable
        // content could no longer be kept.
        moveAsideIfUnreadable(quizId);
        writeJsonFile(file, content);
        logLine("Wrote parameters to temp file for quiz " + id);
        logLine("Successfully saved parameters for quiz " + id);
    } catch (const std::exception& error) {
        logLine("Error saving parameters for quiz " + id + ".", error.what());
        // Rethrows the same exception object to the caller after logging it.
        throw;
    }
}

// A bad file stays until the next save, which keeps it beside the new one instead of replacing it.
void QuizParametersManager::moveAsideIfUnreadable(int quizId) const {
    // The read result is discarded. The call is made for what readStoredJsonFile does with a file
    // that fromJson rejects, which takes the clock and this class name.
    readStoredJsonFile(parametersFile(quizId), QuizParameters::fromJson,
                       {*m_clock, "QuizParametersManager"});
}

}  // namespace trainer
