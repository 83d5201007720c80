#pragma once

// The routes of a run: the start screen, the quiz screen, the explanation page, the detail of
// an answer and the results of a run, with the argument that each page after the run is
// pushed with.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "domain/content/explanation.h"
#include "domain/content/quiz.h"
#include "domain/training/quiz_result.h"

namespace trainer {

struct ScreenContext;
class QuizStatisticManager;

// "/quiz-result": the quiz, the run, the quiz's statistics and where the results were opened
// from ("quiz" or "history").
using ResultsRouteArgument =
    std::tuple<Quiz, QuizResult, std::shared_ptr<QuizStatisticManager>, std::string>;
// "/result-detail": the quiz and one answer of the run.
using ResultDetailRouteArgument = std::tuple<Quiz, QuestionResult>;
// "/explanation": the explanation shown and the glossary its references point into.
using ExplanationRouteArgument = std::tuple<Explanation, std::vector<Explanation>>;

void addRunRoutes(ScreenContext& context);

}  // namespace trainer
