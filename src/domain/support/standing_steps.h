#pragma once

// A change made in several files whose steps each stand once made: a step that stands although
// its folder could not be synced does not stop the steps after it, so the change is whole as a
// fresh read sees it, and the caller learns afterwards that it may not survive a power loss.

#include <optional>

#include "domain/support/file_error.h"

namespace trainer {

class StandingSteps {
public:
    // Runs the step. Its NotDurableError is kept for finish(); any other error passes on now.
    template <typename Step>
    void run(Step&& step) {
        try {
            step();
        } catch (const NotDurableError& error) {
            if (!m_notDurable) {
                m_notDurable = error;
            }
        }
    }

    // Throws the first NotDurableError of the steps run, if any.
    void finish() const {
        if (m_notDurable) {
            throw *m_notDurable;
        }
    }

private:
    std::optional<NotDurableError> m_notDurable;
};

}  // namespace trainer
