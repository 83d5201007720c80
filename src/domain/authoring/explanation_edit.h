#pragma once

// What the question editor stores of its explanation field: an edited text becomes the user's
// own explanation of the question instead of being dropped.

#include <optional>
#include <string_view>

#include "domain/content/content_list.h"
#include "domain/content/explanation.h"
#include "domain/content/quiz.h"

namespace trainer {

struct ExplanationEdit {
    int explanationId = 0;  // the question's reference from now on; 0 for none
    // The explanation to add to the quiz.
    std::optional<Explanation> explanation{};
    // The user's own explanation that `explanation` takes the place of, which no other question
    // names; 0 for none.
    int replacedId = 0;
};

// The field's text (trimmed) against the text it showed at first (the question's explanation,
// empty for none): unchanged keeps the reference; emptied drops it (0). Changed text always
// becomes a new explanation with the id max(10000, the highest explanation id the quiz names) + 1,
// so that a save stopped before its questions file leaves the question with the explanation it
// had. A new version of the question's own explanation (id above 9999) keeps its other fields and
// replaces it unless another question names it; any other is named after the question id.
// Throws std::overflow_error when no id is left.
ExplanationEdit editExplanation(const Quiz& quiz, int questionId, int explanationId,
                                std::string_view shownText, std::string_view fieldText);

// Puts the edit's explanation among the explanations: in the place of the one it replaces, which
// leaves them, else after the others.
void applyExplanationEdit(const ExplanationEdit& edit, ContentList<Explanation>& explanations);

}  // namespace trainer
