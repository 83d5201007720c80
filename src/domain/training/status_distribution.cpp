/*
 * Gives StatusDistribution a labelled text form of its four shares and a std::hash over the same
 * four fields that its defaulted equality compares.
 */
#include "domain/training/status_distribution.h"

#include "domain/support/hash.h"
#include "domain/support/text_form.h"

namespace trainer {

std::string StatusDistribution::toString() const {
    return TextForm("StatusDistribution")
        .field("correct", correct)
        .field("wrong", wrong)
        .field("forgotten", forgotten)
        .field("new_", new_)
        .text();
}

}  // namespace trainer

std::size_t std::hash<trainer::StatusDistribution>::operator()(
    const trainer::StatusDistribution& d) const noexcept {
    return trainer::hashValues(d.correct, d.wrong, d.forgotten, d.new_);
}
