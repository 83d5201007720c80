#pragma once

// The training parameters a settings page hands to the quiz's parameters state. Quick changes (a
// slider drag) are gathered: the latest change is what the page shows at once, and it is handed
// over, to be shown and stored, once the changes pause. So a drag stores one value, the last,
// and what the page shows never goes back to an earlier one. A store that fails says so in a
// short message on the page.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

#include "domain/training/quiz_parameters.h"
#include "state/async_value.h"

namespace trainer {

class Screen;
class StateContainer;

class ParameterUpdates : public QObject {
    Q_OBJECT
public:
    // The page's context gives the state and the pause.
    ParameterUpdates(Screen& page, int quizId);
    // Hands over what is still waiting; its outcome is no longer shown.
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
    QPointer<Screen> m_page;
    // Cleared at destruction, so an outcome that comes later shows nothing.
    std::shared_ptr<bool> m_showsOutcome = std::make_shared<bool>(true);
    int m_quizId;
    QTimer m_pause;
    std::optional<QuizParameters> m_pending;
};

}  // namespace trainer
