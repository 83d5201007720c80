/*
 * Gathers parameter changes behind a single-shot timer. submit keeps only the newest change and
 * restarts the timer, and flush hands that change to the quiz's parameters notifier. The
 * destructor silences the failure message and then flushes whatever is still waiting.
 */
#include "app/shell/parameter_updates.h"

#include "app/shell/localisation.h"
#include "app/shell/screen.h"
#include "app/shell/screen_context.h"
#include "app/widgets/bottom_message.h"
#include "state/quiz_parameters_provider.h"
#include "state/state_container.h"

namespace trainer {

ParameterUpdates::ParameterUpdates(Screen& page, int quizId)
    : m_state(page.context().state), m_page(&page), m_quizId(quizId) {
    // The interval comes from the context's timings, so each submit pushes the save back by that
    // delay.
    m_pause.setSingleShot(true);
    m_pause.setInterval(page.context().timings.parameterSaveDelay);
    connect(&m_pause, &QTimer::timeout, this, &ParameterUpdates::flush);
}

ParameterUpdates::~ParameterUpdates() {
    *m_showsOutcome = false;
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
    // Cleared before handing over, so isWaiting turns false and shown falls back to the entry.
    m_pending.reset();
    // The notifier shows them at once and stores one update after the other.
    if (auto* notifier = m_state.notifier(quizParametersProvider(m_quizId))) {
        notifier->updateParameters(
            std::move(parameters), [page = m_page, shows = m_showsOutcome](bool saved) {
                if (!saved && *shows && page) {
                    BottomMessageQueue::show(
                        page, page->context().localisation.tr("common.parametersSaveFailed"));
                }
            });
    }
}

}  // namespace trainer
