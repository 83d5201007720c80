#pragma once

// Merges the user's own content of a quiz into its shipped content.

#include "domain/content/quiz.h"

namespace trainer {

// The shipped quiz with its questions, in order, except that a shipped question whose id a
// question of the user's also has is replaced in its place by that (first such) question,
// followed by the user's other questions in their order; the user's categories and explanations
// follow the shipped ones. Every other field is the shipped quiz's. The shipped records are
// shared with the shipped quiz, not copied; a replaced one is the merged quiz's own.
Quiz mergeUserContent(const Quiz& shipped, const Quiz& user);

}  // namespace trainer
