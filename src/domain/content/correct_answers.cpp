/*
 * Reads a correct-answers cell into a list of inclusive number ranges and answers membership
 * queries over them. forEachPiece walks a text at a separator and lets its caller stop early.
 * parse uses it to turn each comma piece into a range, logging and skipping malformed pieces.
 * contains scans the kept ranges.
 */
#include "domain/content/correct_answers.h"

#include <algorithm>
#include <optional>
#include <string>

#include "domain/content/quiz_content_log.h"
#include "domain/support/ascii_text.h"
#include "domain/support/number_text.h"

namespace trainer {
namespace {

// Calls onPiece with each piece of the text between separators, in order, until it returns false.
template <typename OnPiece>
void forEachPiece(std::string_view text, char separator, OnPiece onPiece) {
    // The last piece is passed even when no separator remains, so "1,2" yields "1" then "2", and
    // an empty text yields one empty piece.
    while (true) {
        const std::size_t at = text.find(separator);
        // For the final piece, at is npos and substr(0, npos) takes the rest of the text.
        if (!onPiece(text.substr(0, at)) || at == std::string_view::npos) {
            return;
        }
        text.remove_prefix(at + 1);
    }
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    forEachPiece(text, separator, [&pieces](std::string_view piece) {
        pieces.push_back(piece);
        return true;
    });
    return pieces;
}

}  // namespace

CorrectAnswers CorrectAnswers::parse(std::string_view cell,
                                     const std::function<std::string()>& rowText) {
    // Built lazily, so rowText is called only when a message is actually logged.
    const auto inRow = [&rowText] { return " in row " + rowText(); };
    CorrectAnswers result;
    const std::string_view answers = trimmed(cell);
    // An empty or blank cell gives no ranges, so contains is false for every number.
    if (answers.empty()) {
        return result;
    }
    bool failed = false;
    forEachPiece(answers, ',', [&](std::string_view rawPiece) {
        const std::string_view piece = trimmed(rawPiece);
        // A single number n is kept as the range n-n.
        if (const auto number = parseDecimalInteger(piece)) {
            result.m_ranges.emplace_back(*number, *number);
            return true;
        }
        if (piece.find('-') == std::string_view::npos) {
            logQuizContent("Invalid number in correctAnswers: " + std::string(piece) + inRow());
            return true;
        }
        // "3-4" splits into two ends. With any other count, such as "1-2-3", first stays empty and
        // the piece is logged below as an invalid range.
        const std::vector<std::string_view> ends = split(piece, '-');
        std::optional<std::int64_t> first;
        std::optional<std::int64_t> last;
        if (ends.size() == 2) {
            first = parseDecimalInteger(trimmed(ends[0]));
            last = parseDecimalInteger(trimmed(ends[1]));
            // A two-part range with a non-numeric end stops the whole cell: returning false ends
            // forEachPiece, and failed discards every range already kept.
            if (!first || !last) {
                // Names the end that failed, or the start when both did.
                const std::string_view bad = trimmed(first ? ends[1] : ends[0]);
                logQuizContent("Error parsing correctAnswers \"" + std::string(cell) +
                               "\": Not a whole number: \"" + std::string(bad) + "\"" + inRow());
                failed = true;
                return false;
            }
        }
        // Also rejects reversed ranges such as "5-3". *last is read only when first is set, and on
        // this path both are set together.
        if (!first || *last < *first) {
            logQuizContent("Invalid range in correctAnswers: " + std::string(piece) + inRow());
            return true;
        }
        result.m_ranges.emplace_back(*first, *last);
        return true;
    });
    // The empty result rather than the partial one, so a half-read cell marks nothing correct.
    return failed ? CorrectAnswers{} : result;
}

// Checks each range in turn: with ranges 2-2 and 5-9, 7 is contained and 4 is not.
bool CorrectAnswers::contains(std::int64_t answerNumber) const {
    return std::any_of(m_ranges.begin(), m_ranges.end(), [answerNumber](const auto& range) {
        return range.first <= answerNumber && answerNumber <= range.second;
    });
}

}  // namespace trainer
