#pragma once

// Texts of the domain layer, which are UTF-8, as Qt texts: the one place where a string view
// becomes a QString, and where the stored name of an enum becomes part of a translation key.

#include <QString>
#include <string_view>

#include "domain/support/stored_enum.h"

namespace trainer {

inline QString utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The stored name of the value in lower case, as keys formed at run time hold it ("training").
template <StoredEnum E>
QString keyName(E value) {
    return utf8Text(storedName(value)).toLower();
}

}  // namespace trainer
