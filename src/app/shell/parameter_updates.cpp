#include "app/shell/parameter_updates.h"

#include "state/quiz_parameters_provider.h"
#include "state/state_container.h"

namespace trainer {

ParameterUpdates::ParameterUpdates(StateContainer& state, int quizId,
                                   std::chrono::milliseconds delay, QObject* parent)
    : QObject(parent), m_state(state), m_quizId(quizId) {
    m_pause.setSingleShot(true);
    m_pause.setInterval(delay);
    connect(&m_pause, &QTimer::timeout, this, &ParameterUpdates::flush);
}

ParameterUpdates::~ParameterUpdates() {
    flush();
}

std::optional<QuizParameters> ParameterUpdates::shown(
    const AsyncValue<QuizParameters>& entry) const {
    if (m_pending) {
        return m_pending;
    }
    if (entry.hasData()) {
        return entry.value();
    }
    return std::nullopt;
}

void ParameterUpdates::submit(QuizParameters parameters) {
    m_pending = std::move(parameters);
    m_pause.start();
}

void ParameterUpdates::flush() {
    m_pause.stop();
    if (!m_pending) {
        return;
    }
    QuizParameters parameters = std::move(*m_pending);
    m_pending.reset();
    // The notifier shows them at once and stores one update after the other.
    if (auto* notifier = m_state.notifier(quizParametersProvider(m_quizId))) {
        notifier->updateParameters(std::move(parameters));
    }
}

}  // namespace trainer
