/*
 * Expands explanation markup over a working copy of the text. processExplanationText repeatedly
 * finds the leftmost "[a]key[ea]", and expansion looks the key up through referred and returns the
 * target text wrapped in start and end markers. The markers exist only so that two expansions
 * separated by nothing but white space can be told apart and joined by a blank line. They are
 * stripped before the simple tags become HTML.
 */
#include "app/run/explanation_text.h"

#include <algorithm>
#include <regex>

#include "domain/support/log.h"
#include "domain/support/utf8.h"

namespace trainer {
namespace {

const std::regex kReference(R"(\[a\]([^\[\]]+)\[ea\])");
const std::regex kAdjacentExpansions(R"(@@@A_END@@@\s*@@@A_START@@@)");
constexpr const char* kStart = "@@@A_START@@@";
constexpr const char* kEnd = "@@@A_END@@@";

// Searching on from the end of the inserted text means a replacement that itself contains the
// searched text is never matched again.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The first explanation whose reference key is the key; a blank key names none, so it never
// matches an explanation without a reference key.
const Explanation* referred(const std::string& key, const std::vector<Explanation>& explanations) {
    // Only the key is trimmed; each explanation's reference key is compared as it stands.
    const std::string_view trimmed = utf8::trimWhiteSpace(key);
    if (trimmed.empty()) {
        return nullptr;
    }
    const auto found = std::ranges::find(explanations, trimmed, &Explanation::ref);
    return found == explanations.end() ? nullptr : &*found;
}

std::string expansion(const std::string& key, const std::vector<Explanation>& explanations) {
    const Explanation* found = referred(key, explanations);
    if (!found) {
        log::debug("Explanation reference not found for key: " + key);
        return "[Reference Not Found: " + key + "]";
    }
    log::debug("Expanding explanation reference: " + key);
    log::debug("Found explanation with id " + std::to_string(found->id) + " for key: " + key);
    // Removing the target's own references keeps one expansion from pulling in more, so each pass
    // of the loop consumes one reference without adding any.
    return kStart + std::regex_replace(found->text, kReference, "") + kEnd;
}

}  // namespace

std::string processExplanationText(const std::string& text,
                                   const std::vector<Explanation>& explanations) {
    std::string result = text;
    int replacements = 0;
    std::smatch match;
    // At most ten passes; references beyond the tenth stay in the result as raw markup.
    while (replacements < kMaximumReferenceExpansions &&
           std::regex_search(result, match, kReference)) {
        const std::string replacement = expansion(match[1].str(), explanations);
        result.replace(static_cast<std::size_t>(match.position(0)),
                       static_cast<std::size_t>(match.length(0)), replacement);
        ++replacements;
    }
    if (replacements >= kMaximumReferenceExpansions) {
        log::debug("*** WARNING: Exceeded maximum replacement loops! Possible infinite loop? ***");
    }
    // Example: "[a]x[ea] [a]y[ea]" becomes the text of x, then "<br><br>", then the text of y,
    // with the space between them consumed.
    result =
        std::regex_replace(result, kAdjacentExpansions, std::string(kEnd) + "<br><br>" + kStart);
    replaceAll(result, kStart, "");
    replaceAll(result, kEnd, "");
    replaceAll(result, "[br]", "<br>");
    replaceAll(result, "[BR]", "<br>");
    replaceAll(result, "[b]", "<b>");
    replaceAll(result, "[eb]", "</b>");
    return result;
}

}  // namespace trainer
