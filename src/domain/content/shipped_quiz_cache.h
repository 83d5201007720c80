#pragma once

// The shipped quizzes parsed in this process, by file stem, shared by every QuizManager. An
// entry stays until the process ends; only tests clear the cache. Its records are shared and
// immutable: the quizzes built from an entry refer to them instead of copying them.

#include <memory>
#include <string>

#include "domain/content/quiz.h"

namespace trainer::shipped_quiz_cache {

// None when no quiz of the stem has been added.
std::shared_ptr<const Quiz> find(const std::string& stem);
// Keeps the quiz first added under a stem, its records made shared, and returns the one kept.
std::shared_ptr<const Quiz> add(const std::string& stem, Quiz quiz);
void clear();

}  // namespace trainer::shipped_quiz_cache
