#pragma once

// The text keys that tell the learner of a feedback form how the send ended, one for each outcome,
// each written whole where the form names it.

#include "domain/mail/mail_outcome.h"

namespace trainer {

struct MailOutcomeKeys {
    const char* sent;
    const char* notSent;
    const char* mayHaveBeenSent;
    const char* settingsNeedAttention;

    const char* of(MailOutcome outcome) const;
};

}  // namespace trainer
