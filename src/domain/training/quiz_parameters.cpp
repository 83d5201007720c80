/*
 * Converts a quiz's parameter set between its members and JSON, and gives it a text form and a
 * hash. fromJson reads every key through a JsonObjectReader with the default-built set as
 * fallback, so an empty object yields exactly the member initializers. toJson writes all eighteen
 * keys; toString and the hash follow the same declaration order.
 */
#include "domain/training/quiz_parameters.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

QuizParameters QuizParameters::fromJson(const Json& json) {
    const JsonObjectReader in(json, "QuizParameters");
    // An empty object therefore reads as one stop condition, ALL_ANSWERED, with all four allow
    // flags off and maxAnswerAttempts 1. That is not the manager's defaultParameters.
    const QuizParameters defaults;
    return {
        .setName = in.text("setName", defaults.setName),
        .submitAnswerOnClick = in.boolean("submitAnswerOnClick", defaults.submitAnswerOnClick),
        .showCorrectOnSubmit = in.boolean("showCorrectOnSubmit", defaults.showCorrectOnSubmit),
        .autoNextQuestion = in.boolean("autoNextQuestion", defaults.autoNextQuestion),
        .maxAnswerAttempts = in.truncatedInteger("maxAnswerAttempts", defaults.maxAnswerAttempts),
        .timeInMin = in.truncatedInteger("timeInMin", defaults.timeInMin),
        .questionsInSession =
            in.truncatedInteger("questionsInSession", defaults.questionsInSession),
        .percentageToPass = in.real("percentageToPass", defaults.percentageToPass),
        .stopConditions =
            in.list("stopConditions", readEnum<StopCondition>, defaults.stopConditions),
        .currentStopCondition =
            in.enumeration("currentStopCondition", defaults.currentStopCondition),
        .questionPriorityOrder = in.list("questionPriorityOrder", readEnum<QuestionPriority>,
                                         defaults.questionPriorityOrder),
        .allowSkip = in.boolean("allowSkip", defaults.allowSkip),
        .allowBack = in.boolean("allowBack", defaults.allowBack),
        .allowRetryQuiz = in.boolean("allowRetryQuiz", defaults.allowRetryQuiz),
        .allowReview = in.boolean("allowReview", defaults.allowReview),
        .showDetailedQuestionStats =
            in.boolean("showDetailedQuestionStats", defaults.showDetailedQuestionStats),
        .usePriorityOrder = in.boolean("usePriorityOrder", defaults.usePriorityOrder),
        .examDate = in.optionalTime("examDate"),
    };
}

std::string QuizParameters::toString() const {
    // Gives every field by name in declaration order. fromJson, toJson and the hash use the same
    // list, so adding a member means touching all four.
    return TextForm("QuizParameters")
        .field("setName", setName)
        .field("submitAnswerOnClick", submitAnswerOnClick)
        .field("showCorrectOnSubmit", showCorrectOnSubmit)
        .field("autoNextQuestion", autoNextQuestion)
        .field("maxAnswerAttempts", maxAnswerAttempts)
        .field("timeInMin", timeInMin)
        .field("questionsInSession", questionsInSession)
        .field("percentageToPass", percentageToPass)
        .field("stopConditions", stopConditions)
        .field("currentStopCondition", currentStopCondition)
        .field("questionPriorityOrder", questionPriorityOrder)
        .field("allowSkip", allowSkip)
        .field("allowBack", allowBack)
        .field("allowRetryQuiz", allowRetryQuiz)
        .field("allowReview", allowReview)
        .field("showDetailedQuestionStats", showDetailedQuestionStats)
        .field("usePriorityOrder", usePriorityOrder)
        .field("examDate", examDate)
        .text();
}

Json QuizParameters::toJson() const {
    // Every one of the eighteen keys is written on each call, in declaration order, whatever its
    // value.
    return Json::object({{"setName", toJsonValue(setName)},
                         {"submitAnswerOnClick", toJsonValue(submitAnswerOnClick)},
                         {"showCorrectOnSubmit", toJsonValue(showCorrectOnSubmit)},
                         {"autoNextQuestion", toJsonValue(autoNextQuestion)},
                         {"maxAnswerAttempts", toJsonValue(maxAnswerAttempts)},
                         {"timeInMin", toJsonValue(timeInMin)},
                         {"questionsInSession", toJsonValue(questionsInSession)},
                         {"percentageToPass", toJsonValue(percentageToPass)},
                         {"stopConditions", toJsonValue(stopConditions)},
                         {"currentStopCondition", toJsonValue(currentStopCondition)},
                         {"questionPriorityOrder", toJsonValue(questionPriorityOrder)},
                         {"allowSkip", toJsonValue(allowSkip)},
                         {"allowBack", toJsonValue(allowBack)},
                         {"allowRetryQuiz", toJsonValue(allowRetryQuiz)},
                         {"allowReview", toJsonValue(allowReview)},
                         {"showDetailedQuestionStats", toJsonValue(showDetailedQuestionStats)},
                         {"usePriorityOrder", toJsonValue(usePriorityOrder)},
                         {"examDate", toJsonValue(examDate)}});
}

}  // namespace trainer

// Covers all eighteen fields, the same set that the defaulted operator== compares, so equal
// parameter sets hash alike.
std::size_t std::hash<trainer::QuizParameters>::operator()(
    const trainer::QuizParameters& p) const noexcept {
    return trainer::hashValues(p.setName, p.submitAnswerOnClick, p.showCorrectOnSubmit,
                               p.autoNextQuestion, p.maxAnswerAttempts, p.timeInMin,
                               p.questionsInSession, p.percentageToPass, p.stopConditions,
                               p.currentStopCondition, p.questionPriorityOrder, p.allowSkip,
                               p.allowBack, p.allowRetryQuiz, p.allowReview,
                               p.showDetailedQuestionStats, p.usePriorityOrder, p.examDate);
}
