#pragma once

// A percentage as the interface language writes it: "70%" in English, "70 %" in German.

#include <QString>

namespace trainer {

class Localisation;

// The number as given, e.g. a decimal already written with the language's decimal sign.
QString percentText(const QString& number, const Localisation& texts);
QString percentText(long long whole, const Localisation& texts);

}  // namespace trainer
