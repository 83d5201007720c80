/*
 * Appends values to an output string in their text form, one overload per type. Reals go through
 * formatReal, which writes NaN and the infinities itself and passes only finite values to
 * numberText.
 */
#include "domain/support/text_form.h"

#include <cmath>

#include "domain/support/iso_time.h"
#include "domain/support/number_text.h"

namespace trainer {

std::string formatReal(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Finite reals take the shortest round-trip form, so 2.0 is written "2.0" and not "2".
    return numberText(value);
}

void appendValue(std::string& out, std::string_view value) {
    out += value;
}

void appendValue(std::string& out, const char* value) {
    out += value;
}

void appendValue(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void appendValue(std::string& out, int value) {
    out += std::to_string(value);
}

void appendValue(std::string& out, std::int64_t value) {
    out += std::to_string(value);
}

void appendValue(std::string& out, double value) {
    out += formatReal(value);
}

void appendValue(std::string& out, LocalDateTime value) {
    out += toIsoString(value);
}

}  // namespace trainer
