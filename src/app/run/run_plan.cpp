/*
 * Holds the run-plan rules. Exam parameters start from a JSON template parsed once during static
 * initialisation, and the quiz's exam time, question count and pass mark then overwrite three of
 * its fields. Question counts filter the quiz's questions by category id. Training length, button
 * label and slider range then weigh the stored count against the available questions and
 * kMinimumTrainingRun.
 */
#include "app/run/run_plan.h"

#include <algorithm>

#include "domain/support/json_reading.h"

namespace trainer {
namespace {

// The exam's fixed settings; the three values of the quiz are put in afterwards.
const Json kExamTemplate = Json::parse(R"({
    "setName": "EXAM",
    "submitAnswerOnClick": false,
    "showCorrectOnSubmit": false,
    "autoNextQuestion": false,
    "maxAnswerAttempts": 1,
    "timeInMin": 0,
    "questionsInSession": 0,
    "percentageToPass": 0.0,
    "stopConditions": ["ALL_ANSWERED"],
    "currentStopCondition": "ALL_ANSWERED",
    "questionPriorityOrder": [],
    "allowSkip": false,
    "allowBack": false,
    "allowRetryQuiz": false,
    "allowReview": false,
    "showDetailedQuestionStats": false,
    "usePriorityOrder": false,
    "examDate": null
})");

}  // namespace

QuizParameters examParameters(const Quiz& quiz) {
    // Every other exam setting comes from the template unchanged.
    QuizParameters parameters = QuizParameters::fromJson(kExamTemplate);
    parameters.timeInMin = quiz.timeForExam;
    parameters.questionsInSession = quiz.questionsInExam;
    parameters.percentageToPass = quiz.percentageToPassExam;
    return parameters;
}

std::vector<int> allCategoryIds(const Quiz& quiz) {
    std::vector<int> ids;
    ids.reserve(quiz.categories.size());
    for (const QuestionCategory& category : quiz.categories) {
        ids.push_back(category.id);
    }
    return ids;
}

int availableQuestionCount(const Quiz& quiz, const std::set<int>& categoryIds) {
    // Each question is counted at most once, by its single category id.
    return static_cast<int>(std::ranges::count_if(quiz.questions, [&](const Question& question) {
        return categoryIds.contains(question.questionCategoryId);
    }));
}

int questionsInCategory(const Quiz& quiz, int categoryId) {
    return availableQuestionCount(quiz, {categoryId});
}

// The minimum is applied last, so it can exceed the available count: for a stored count of 20 with
// 3 available, 20 is lowered to 3 and then raised to 5.
int trainingRunLength(int questionsInSession, int available) {
    const int lowered = available < questionsInSession ? available : questionsInSession;
    return std::max(lowered, kMinimumTrainingRun);
}

bool canStartTraining(int available) {
    return available >= kMinimumTrainingRun;
}

Phrase startTrainingLabel(int questionsInSession, int available) {
    // When training can start, available is at least the minimum, so the clamp bounds are ordered.
    // For example, with 12 available a stored 3 promises 5 and a stored 30 promises 12. When
    // training cannot start, the label promises the minimum.
    const int promised = canStartTraining(available)
                             ? std::clamp(questionsInSession, kMinimumTrainingRun, available)
                             : kMinimumTrainingRun;
    return {"startQuiz.startTrainingButtonQuestions",
            {QString::number(promised), QString::number(available)}};
}

SliderRange questionCountSlider(int questionsInSession, int available) {
    // Zero available still gives a maximum of 1, so the clamp bounds stay ordered; for example, a
    // stored 0 with 8 available puts the slider at 1.
    const int maximum = std::max(available, 1);
    return {.minimum = 1, .maximum = maximum, .value = std::clamp(questionsInSession, 1, maximum)};
}

}  // namespace trainer
