#pragma once

// How the send of a mail ended, told as the learner must hear it: sent, not sent, handed over
// without the relay's word that it took it, or not sent for a reason that only a change of the
// installation's mail settings mends.

namespace trainer {

enum class MailOutcome {
    sent,
    // Failed before the relay took the message; a later try may succeed.
    notSent,
    // The relay took the whole message, but its reply to it did not come within the bound: the
    // mail may arrive, and a second send may deliver it twice.
    mayHaveBeenSent,
    // Failed where a retry cannot mend it: the relay refused the login, the greeting or the
    // sender, offers no STARTTLS, or its certificate is not trusted.
    settingsNeedAttention,
};

}  // namespace trainer
