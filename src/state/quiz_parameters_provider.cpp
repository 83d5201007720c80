/*
 * Declares the shared QuizParametersManager and, per quiz id, a QuizParametersNotifier over it.
 * build loads the stored parameters. updateParameters shows the new ones at once inside
 * whenLoaded, then saves them: a NotDurableError counts as saved, and any other failure reads the
 * stored set back. setExamDate copies the current state, changes only examDate and goes through
 * updateParameters.
 */
#include "state/quiz_parameters_provider.h"

#include <exception>

#include "domain/config/app_config.h"
#include "domain/support/file_error.h"
#include "domain/support/iso_time.h"
#include "domain/support/log.h"
#include "domain/support/text_form.h"
#include "state/state_container.h"

namespace trainer {

const Provider<std::shared_ptr<QuizParametersManager>> quizParametersManagerProvider{
    "quizParametersManagerProvider",
    [](Ref&) {
        // Each build makes a new manager over the configured results path and a new system clock.
        return std::make_shared<QuizParametersManager>(AppConfig::instance().resultsPath(),
                                                       std::make_shared<SystemWallClock>());
    },
    {.kept = true, .immediate = true}};

const NotifierProvider<QuizParametersNotifier, int> quizParametersProvider{
    "quizParametersProvider", [](Ref& ref, const int& quizId) {
        // All notifiers share the manager held by the kept entry, whatever their quiz id.
        return std::make_unique<QuizParametersNotifier>(
            quizId, ref.read(quizParametersManagerProvider).value());
    }};

QuizParametersNotifier::QuizParametersNotifier(int quizId,
                                               std::shared_ptr<QuizParametersManager> manager)
    : m_quizId(quizId), m_manager(std::move(manager)) {}

void QuizParametersNotifier::logLine(const std::string& message, const std::string& error) const {
    log::debug({}, "[QuizParametersNotifier-" + std::to_string(m_quizId) + "] " + message, error);
}

QuizParameters QuizParametersNotifier::loadLogged() const {
    logLine("Loading initial parameters...");
    QuizParameters parameters = m_manager->loadParameters(m_quizId);
    logLine(
        "Received params from manager: usePriorityOrder=" + valueText(parameters.usePriorityOrder) +
        ", order=" + valueText(parameters.questionPriorityOrder));
    return parameters;
}

QuizParameters QuizParametersNotifier::build(Ref&) {
    try {
        QuizParameters parameters = loadLogged();
        logLine("Initial parameters loaded successfully.");
        return parameters;
    } catch (const std::exception& error) {
        logLine("Error loading initial parameters.", error.what());
        throw;
    }
}

void QuizParametersNotifier::updateParameters(QuizParameters parameters, SaveOutcome outcome) {
    // Wraps the optional callback so an empty one is skipped; report is copied into the whenLoaded
    // task.
    const auto report = [outcome = std::move(outcome)](bool saved) {
        if (outcome) {
            outcome(saved);
        }
    };
    // Checked before queueing: without loaded data the update is dropped and reported as not saved
    // at once.
    if (!state().hasData()) {
        report(false);
        return;
    }
    whenLoaded([this, parameters = std::move(parameters), report] {
        logLine("Updating parameters...");
        // Shown before the write, so the screen changes at once; a failed save replaces it with
        // the stored set.
        setData(parameters);
        logLine("Preparing to save: usePriorityOrder=" + valueText(parameters.usePriorityOrder) +
                ", order=" + valueText(parameters.questionPriorityOrder));
        try {
            m_manager->saveParameters(m_quizId, parameters);
            logLine("Parameters saved successfully.");
        } catch (const NotDurableError& error) {
            // The file holds them, as a fresh start will read them: they are saved.
            logLine("Parameters saved, but not known to survive a power loss.", error.what());
        } catch (const std::exception& error) {
            logLine("Error saving parameters. Reverting state.", error.what());
            report(false);
            // Reads the file again, so the state returns to what is stored rather than to the
            // value before the update.
            setData(loadLogged());
            return;
        }
        report(true);
    });
}

void QuizParametersNotifier::setExamDate(std::optional<LocalDateTime> date, SaveOutcome outcome) {
    if (!state().hasData()) {
        logLine("Cannot set the exam date: no parameters are loaded.");
        if (outcome) {
            outcome(false);
        }
        return;
    }
    logLine("Setting exam date to: " + valueText(date));
    QuizParameters parameters = state().value();
    // An empty optional clears the exam date; every other field keeps its current value.
    parameters.examDate = date;
    updateParameters(std::move(parameters), std::move(outcome));
}

}  // namespace trainer
