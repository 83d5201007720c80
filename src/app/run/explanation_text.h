#pragma once

// The markup of explanation texts, turned into the HTML the explanation page renders: a reference
// "[a]key[ea]" is replaced by the text of the explanation whose reference key it names (that
// text's own references removed), at most ten of them; "[br]", "[b]" and "[eb]" become line
// breaks and bold. Other HTML is passed on as it stands.

#include <string>
#include <vector>

#include "domain/content/explanation.h"

namespace trainer {

inline constexpr int kMaximumReferenceExpansions = 10;

std::string processExplanationText(const std::string& text,
                                   const std::vector<Explanation>& explanations);

}  // namespace trainer
