#pragma once

// What the question editor stores of its explanation field: an edited text becomes the user's
// own explanation of the question instead of being dropped.

#include <optional>
#include <string_view>

#include "domain/content/explanation.h"
#include "domain/content/quiz.h"

namespace trainer {

struct ExplanationEdit {
    int explanationId = 0;  // the question's reference from now on; 0 for none
    // The explanation to add to the quiz, or to put in the place of the one with its id.
    std::optional<Explanation> explanation{};
};

// The field's text (trimmed) against the text it showed at first (the question's explanation,
// empty for none): unchanged keeps the reference; emptied drops it (0). Changed text is stored
// in the question's own explanation (id above 9999) when the quiz has it, else in a new one with
// the id max(10000, the highest explanation id the quiz names) + 1, named after the question id.
// Throws std::overflow_error when no id is left.
ExplanationEdit editExplanation(const Quiz& quiz, int questionId, int explanationId,
                                std::string_view shownText, std::string_view fieldText);

}  // namespace trainer
