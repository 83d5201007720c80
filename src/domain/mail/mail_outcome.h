#pragma once

// How the send of a mail ended, told as the learner must hear it: sent, not sent, or handed over
// without the relay's word that it took it.

namespace trainer {

enum class MailOutcome {
    sent,
    // Failed before the relay took the message; a later try may succeed.
    notSent,
    // The relay took the whole message, but its reply to it did not come within the bound: the
    // mail may arrive, and a second send may deliver it twice.
    mayHaveBeenSent,
};

}  // namespace trainer
