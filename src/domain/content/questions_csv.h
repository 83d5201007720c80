#pragma once

// Reads a quiz's questions file. Required columns: ID, CATEGORY, QUESTIONTYPE, DIFFICULTY,
// QUESTION, EXPLANATION, CORRECTANSWERS, SCORE, ANSWER1, ANSWER2; optional: further ANSWERn
// columns, PARAMETERS and MANDATORY.

#include <cstddef>
#include <string_view>
#include <vector>

#include "domain/content/question.h"
#include "domain/support/text_parts.h"

namespace trainer {

class UnreadRows;

// The questions in file order. Never throws: a file with fewer than two rows or without a
// required column yields no questions, and a row that fails is logged and left out. Data rows
// that did not become questions (left out, or run together) are noted in unread when it is given.
std::vector<Question> readQuestionsCsv(std::string_view text, UnreadRows* unread = nullptr);

// As readQuestionsCsv, for a file whose UTF-8 text the producer hands over in parts, so that the
// text is never held whole; expectedBytes, about the text's length (0 when unknown), sizes the
// list up front. Throws only what the producer throws.
std::vector<Question> readQuestionsCsvInParts(const TextProducer& produce,
                                              std::size_t expectedBytes,
                                              UnreadRows* unread = nullptr);

}  // namespace trainer
