#include "domain/authoring/explanation_edit.h"

#include <algorithm>
#include <string>

#include "domain/authoring/id_counter.h"
#include "domain/support/utf8.h"

namespace trainer {

ExplanationEdit editExplanation(const Quiz& quiz, int questionId, int explanationId,
                                std::string_view shownText, std::string_view fieldText) {
    const std::string_view text = utf8::trimWhiteSpace(fieldText);
    if (text == utf8::trimWhiteSpace(shownText)) {
        return {explanationId};
    }
    if (text.empty()) {
        return {0};
    }
    const auto own = std::find_if(
        quiz.explanations.begin(), quiz.explanations.end(), [&](const Explanation& explanation) {
            return explanation.id == explanationId && explanation.isUserCreated();
        });
    if (own != quiz.explanations.end()) {
        Explanation changed = *own;
        changed.text = std::string(text);
        return {changed.id, std::move(changed)};
    }
    const int id = IdCounter(highestExplanationId(quiz)).take();
    return {id, Explanation{.id = id,
                            .name = "Explanation for Question " + std::to_string(questionId),
                            .text = std::string(text)}};
}

}  // namespace trainer
