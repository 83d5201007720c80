#pragma once

// The content-based first estimate of a question's learning state, before any answer, and its
// rebuild when the question's content changes.

#include "domain/content/question.h"
#include "domain/support/local_date_time.h"
#include "domain/training/question_statistic.h"
#include "domain/training/quiz_text_figures.h"

namespace trainer {

// (difficulty position + 1) x type factor x (log2(answers + 1) / 2) x mean of the two length
// factors, where VERY_HARD is position 0 and VERY_EASY 4; 0 for a question without answers.
double calculateInitialDifficulty(QuestionDifficulty difficulty, QuestionType type, int answers,
                                  double questionLengthFactor, double answerLengthFactor);

// Status NEW, empty history, trained `now` and due one calendar day later; the length factors
// against the quiz's means; the response time estimated from the words to read.
QuestionStatistic createInitialStatistic(const Question& question, const QuizTextFigures& quiz,
                                         LocalDateTime now);

// A fresh content estimate that keeps the learner's part of `statistic`: history, favourite
// mark, status and both times, and the learned difficulty once answered. The learned response
// time goes back to the estimate.
QuestionStatistic rebuildContentPart(const QuestionStatistic& statistic, const Question& question,
                                     const QuizTextFigures& quiz);

}  // namespace trainer
