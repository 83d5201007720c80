/*
 * Maps a send outcome to the form's matching text key; notSent, and any value outside the
 * enumeration, falls through to the notSent key.
 */
#include "app/feedback/mail_outcome_keys.h"

namespace trainer {

const char* MailOutcomeKeys::of(MailOutcome outcome) const {
    switch (outcome) {
        case MailOutcome::sent:
            return sent;
        case MailOutcome::mayHaveBeenSent:
            return mayHaveBeenSent;
        case MailOutcome::settingsNeedAttention:
            return settingsNeedAttention;
        case MailOutcome::notSent:
            break;
    }
    return notSent;
}

}  // namespace trainer
