#pragma once

// The rules by which the start screen turns a quiz, its training parameters and the chosen
// categories into a run: the exam's parameters, how many questions a training run gets, what the
// start button promises and the range of the question-count slider.

#include <set>
#include <vector>

#include "app/shell/localisation.h"
#include "domain/content/quiz.h"
#include "domain/training/quiz_parameters.h"

namespace trainer {

// A training run has at least this many questions.
inline constexpr int kMinimumTrainingRun = 5;

// The fixed exam template with the quiz's exam time, question count and pass mark.
QuizParameters examParameters(const Quiz& quiz);

std::vector<int> allCategoryIds(const Quiz& quiz);
// The quiz's questions whose category is one of the ids.
int availableQuestionCount(const Quiz& quiz, const std::set<int>& categoryIds);
int questionsInCategory(const Quiz& quiz, int categoryId);

// A training run's length: the stored count, lowered to the available questions, then raised to
// the minimum.
int trainingRunLength(int questionsInSession, int available);
// The training start button: "{n} of {available}" with n the run length it promises.
Phrase startTrainingLabel(int questionsInSession, int available);
bool canStartTraining(int available);

// The question-count slider: from 1 to the available questions (at least 1) in steps of one.
struct SliderRange {
    int minimum = 1;
    int maximum = 1;
    int value = 1;

    bool operator==(const SliderRange&) const = default;
};
SliderRange questionCountSlider(int questionsInSession, int available);

}  // namespace trainer
