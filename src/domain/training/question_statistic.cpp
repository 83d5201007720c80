#include "training/question_statistic.h"

#include "support/hash.h"
#include "support/json_writing.h"
#include "support/text_form.h"

namespace trainer {

QuestionStatistic QuestionStatistic::fromJson(const Json& json) {
    const JsonObjectReader in(json, "QuestionStatistic");
    const QuestionStatistic defaults;
    return {
        .questionId = in.truncatedInteger("questionId"),
        .categoryId = in.truncatedInteger("categoryId"),
        .numberOfAnswers = in.truncatedInteger("numberOfAnswers", defaults.numberOfAnswers),
        .questionLengthFactor = in.real("questionLengthFactor", defaults.questionLengthFactor),
        .answerLengthFactor = in.real("answerLengthFactor", defaults.answerLengthFactor),
        .difficulty = in.enumeration("difficulty", defaults.difficulty),
        .userDifficulty = in.real("userDifficulty", defaults.userDifficulty),
        .avgResponseTime = in.real("avgResponseTime", defaults.avgResponseTime),
        .questionAnswerHistory = in.text("questionAnswerHistory", defaults.questionAnswerHistory),
        .isFavorite = in.boolean("isFavorite", defaults.isFavorite),
        .questionStatus = in.enumeration("questionStatus", defaults.questionStatus),
        .lastTrained = in.time("lastTrained"),
        .nextTraining = in.time("nextTraining"),
    };
}

std::string QuestionStatistic::toString() const {
    return TextForm("QuestionStatistic")
        .field("questionId", questionId)
        .field("categoryId", categoryId)
        .field("numberOfAnswers", numberOfAnswers)
        .field("questionLengthFactor", questionLengthFactor)
        .field("answerLengthFactor", answerLengthFactor)
        .field("difficulty", difficulty)
        .field("userDifficulty", userDifficulty)
        .field("avgResponseTime", avgResponseTime)
        .field("questionAnswerHistory", questionAnswerHistory)
        .field("isFavorite", isFavorite)
        .field("questionStatus", questionStatus)
        .field("lastTrained", lastTrained)
        .field("nextTraining", nextTraining)
        .text();
}

Json QuestionStatistic::toJson() const {
    return Json::object({{"questionId", toJsonValue(questionId)},
                         {"categoryId", toJsonValue(categoryId)},
                         {"numberOfAnswers", toJsonValue(numberOfAnswers)},
                         {"questionLengthFactor", toJsonValue(questionLengthFactor)},
                         {"answerLengthFactor", toJsonValue(answerLengthFactor)},
                         {"difficulty", toJsonValue(difficulty)},
                         {"userDifficulty", toJsonValue(userDifficulty)},
                         {"avgResponseTime", toJsonValue(avgResponseTime)},
                         {"questionAnswerHistory", toJsonValue(questionAnswerHistory)},
                         {"isFavorite", toJsonValue(isFavorite)},
                         {"questionStatus", toJsonValue(questionStatus)},
                         {"lastTrained", toJsonValue(lastTrained)},
                         {"nextTraining", toJsonValue(nextTraining)}});
}

}  // namespace trainer

std::size_t std::hash<trainer::QuestionStatistic>::operator()(
    const trainer::QuestionStatistic& s) const noexcept {
    return trainer::hashValues(s.questionId, s.categoryId, s.numberOfAnswers,
                               s.questionLengthFactor, s.answerLengthFactor, s.difficulty,
                               s.userDifficulty, s.avgResponseTime, s.questionAnswerHistory,
                               s.isFavorite, s.questionStatus, s.lastTrained, s.nextTraining);
}
