/*
 * Decides what the question editor stores for its explanation field, then applies that decision to
 * the quiz's explanation list. editExplanation works on the unchanged quiz and only returns an
 * ExplanationEdit. applyExplanationEdit then puts its explanation into the list, either in place
 * of the one it replaces or at the end.
 */
#include "domain/authoring/explanation_edit.h"

#include <algorithm>
#include <string>

#include "domain/content/id_counter.h"
#include "domain/support/utf8.h"

namespace trainer {
namespace {

// The edited question itself is left out, because it names the old explanation too; only a second
// reference keeps the old one alive.
bool namedByAnotherQuestion(const Quiz& quiz, int questionId, int explanationId) {
    return std::ranges::any_of(quiz.questions, [&](const Question& question) {
        return question.id != questionId && question.explanationId == explanationId;
    });
}

}  // namespace

ExplanationEdit editExplanation(const Quiz& quiz, int questionId, int explanationId,
                                std::string_view shownText, std::string_view fieldText) {
    const std::string_view text = utf8::trimWhiteSpace(fieldText);
    if (text == utf8::trimWhiteSpace(shownText)) {
        return {explanationId};
    }
    if (text.empty()) {
        return {0};
    }
    // The id is taken before the code looks for the question's own explanation, so both branches
    // get the same fresh id. For example, with 10003 the highest named, the new explanation is
    // 10004.
    const int id = IdCounter(highestExplanationId(quiz)).take();
    const auto own = std::ranges::find_if(quiz.explanations, [&](const Explanation& explanation) {
        return explanation.id == explanationId && explanation.isUserCreated();
    });
    if (own == quiz.explanations.end()) {
        return {id, Explanation{.id = id,
                                .name = "Explanation for Question " + std::to_string(questionId),
                                .text = std::string(text)}};
    }
    Explanation changed = *own;
    changed.id = id;
    changed.text = std::string(text);
    // When another question still names the old explanation, replaced is 0, so the apply step
    // appends the new one and the old one stays for that question.
    const int replaced = namedByAnotherQuestion(quiz, questionId, own->id) ? 0 : own->id;
    return {id, std::move(changed), replaced};
}

void applyExplanationEdit(const ExplanationEdit& edit, ContentList<Explanation>& explanations) {
    if (!edit.explanation) {
        return;
    }
    // A replacedId of 0 skips the search. An id that is no longer in the list also ends at end()
    // and appends.
    const auto found = edit.replacedId == 0
                           ? explanations.end()
                           : std::ranges::find(explanations, edit.replacedId, &Explanation::id);
    if (found == explanations.end()) {
        explanations.push_back(*edit.explanation);
    } else {
        // Assigning through edit at the found index keeps the replaced explanation's position in
        // the list.
        explanations.edit(static_cast<std::size_t>(found - explanations.begin())) =
            *edit.explanation;
    }
}

}  // namespace trainer
