#pragma once

// The training parameters of each quiz for the screens: the shared store in the kept entry
// `quizParametersManagerProvider`, and per quiz id an entry `quizParametersProvider` whose
// notifier shows an update at once, then saves it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "domain/support/local_date_time.h"
#include "domain/training/quiz_parameters.h"
#include "domain/training/quiz_parameters_manager.h"
#include "state/notifier.h"
#include "state/notifier_provider.h"
#include "state/provider.h"

namespace trainer {

// Built over the results folder of AppConfig::instance() and the system clock unless the program
// or a test gives one with `container.provide`.
extern const Provider<std::shared_ptr<QuizParametersManager>> quizParametersManagerProvider;

class QuizParametersNotifier : public Notifier<QuizParameters> {
public:
    QuizParametersNotifier(int quizId, std::shared_ptr<QuizParametersManager> manager);

    // The stored parameters, or the default set.
    QuizParameters build(Ref& ref) override;

    // Told whether an update was stored.
    using SaveOutcome = std::function<void(bool saved)>;

    // Only once loaded (otherwise dropped, and the outcome is false): shows the parameters at
    // once, then saves them. When the save fails the stored parameters are loaded again and the
    // outcome is false; a file that was replaced but whose folder could not be synced holds them,
    // so that save counts as stored (and is logged). Updates started while one is running wait
    // for it, so saves of the quiz never overlap and the last update is the one stored.
    void updateParameters(QuizParameters parameters, SaveOutcome outcome = {});
    // Sets (or with none, clears) the exam date through updateParameters.
    void setExamDate(std::optional<LocalDateTime> date, SaveOutcome outcome = {});

private:
    QuizParameters loadLogged() const;
    void logLine(const std::string& message, const std::string& error = {}) const;

    int m_quizId;
    std::shared_ptr<QuizParametersManager> m_manager;
};

extern const NotifierProvider<QuizParametersNotifier, int> quizParametersProvider;

}  // namespace trainer
