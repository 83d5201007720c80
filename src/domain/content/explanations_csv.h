#pragma once

// Reads a quiz's explanations file (columns ID, NAME and EXPLANATION required; IMAGENAME, REF
// and IN_GLOSSAR optional).

#include <string_view>
#include <vector>

#include "domain/content/explanation.h"

namespace trainer {

class UnreadRows;

// The explanations in file order. One bad row fails the whole file: throws after logging it. Rows
// that run together are noted in unread when it is given.
std::vector<Explanation> readExplanationsCsv(std::string_view text, UnreadRows* unread = nullptr);

}  // namespace trainer
