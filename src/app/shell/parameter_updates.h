#pragma once

// The training parameters a settings page hands to the quiz's parameters state. Quick changes (a
// slider drag) are gathered: the latest change is what the page shows at once, and it is handed
// over, to be shown and stored, once the changes pause. So a drag stores one value, the last,
// and what the page shows never goes back to an earlier one.

#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

#include "domain/training/quiz_parameters.h"
#include "state/async_value.h"

namespace trainer {

class StateContainer;

class ParameterUpdates : public QObject {
    Q_OBJECT
public:
    ParameterUpdates(StateContainer& state, int quizId, std::chrono::milliseconds delay,
                     QObject* parent = nullptr);
    // Hands over what is still waiting.
    ~ParameterUpdates() override;

    // The latest change not yet handed over, else the entry's parameters; none while the entry
    // has none.
    std::optional<QuizParameters> shown(const AsyncValue<QuizParameters>& entry) const;
    // Replaces the waiting change and restarts the pause.
    void submit(QuizParameters parameters);
    // Hands the waiting change over now.
    void flush();
    bool isWaiting() const { return m_pending.has_value(); }

private:
    StateContainer& m_state;
    int m_quizId;
    QTimer m_pause;
    std::optional<QuizParameters> m_pending;
};

}  // namespace trainer
