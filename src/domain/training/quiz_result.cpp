/*
 * Converts one completed run between its members and JSON, and reads a whole sessions array of
 * runs. fromJson reads the nine leading keys as required and the later ones with fallbacks. It
 * hands the nested question results and the optional score to readRecord, so their errors carry
 * the key path. toJson, toString and the hash list the fourteen fields in declaration order.
 */
#include "domain/training/quiz_result.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

QuizResult QuizResult::fromJson(const Json& json) {
    const JsonObjectReader in(json, "QuizResult");
    // Looked up before the record is built because readRecord needs the raw value; a null pointer
    // here becomes std::nullopt below.
    const Json* score = in.optional("quizScore");
    return {
        .id = in.truncatedInteger("id"),
        .date = in.time("date"),
        .score = in.truncatedWideInteger("score"),
        .passed = in.boolean("passed"),
        .timeNeeded = in.truncatedWideInteger("timeNeeded"),
        .timeAvailable = in.truncatedWideInteger("timeAvailable"),
        .wasCompleted = in.boolean("wasCompleted"),
        .totalQuestionsInSession = in.truncatedInteger("totalQuestionsInSession"),
        .mode = in.enumeration<QuizMode>("mode"),
        .percentageToPass = in.real("percentageToPass", 0.0),
        .correctCount = in.truncatedInteger("correctCount", 0),
        .answeredCount = in.truncatedInteger("answeredCount", 0),
        .questionsInSession = in.list("questionsInSession", readRecord<QuestionResult>,
                                      std::vector<QuestionResult>{}),
        .quizScore = score ? std::optional(readRecord<QuizScore>(*score, in.describe("quizScore")))
                           : std::nullopt,
    };
}

std::string QuizResult::toString() const {
    return TextForm("QuizResult")
        .field("id", id)
        .field("date", date)
        .field("score", score)
        .field("passed", passed)
        .field("timeNeeded", timeNeeded)
        .field("timeAvailable", timeAvailable)
        .field("wasCompleted", wasCompleted)
        .field("totalQuestionsInSession", totalQuestionsInSession)
        .field("mode", mode)
        .field("percentageToPass", percentageToPass)
        .field("correctCount", correctCount)
        .field("answeredCount", answeredCount)
        .field("questionsInSession", questionsInSession)
        .field("quizScore", quizScore)
        .text();
}

Json QuizResult::toJson() const {
    return Json::object({{"id", toJsonValue(id)},
                         {"date", toJsonValue(date)},
                         {"score", toJsonValue(score)},
                         {"passed", toJsonValue(passed)},
                         {"timeNeeded", toJsonValue(timeNeeded)},
                         {"timeAvailable", toJsonValue(timeAvailable)},
                         {"wasCompleted", toJsonValue(wasCompleted)},
                         {"totalQuestionsInSession", toJsonValue(totalQuestionsInSession)},
                         {"mode", toJsonValue(mode)},
                         {"percentageToPass", toJsonValue(percentageToPass)},
                         {"correctCount", toJsonValue(correctCount)},
                         {"answeredCount", toJsonValue(answeredCount)},
                         {"questionsInSession", toJsonValue(questionsInSession)},
                         {"quizScore", toJsonValue(quizScore)}});
}

std::vector<QuizResult> sessionsFromJson(const Json& json) {
    const JsonValueName name("sessions");
    // Checked before the loop, so a non-array fails under the name sessions instead of failing at
    // indexing.
    requireArray(json, name);
    std::vector<QuizResult> sessions;
    sessions.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        // element(i) names the failing index, so a bad third run is reported at index 2 of
        // sessions.
        sessions.push_back(readRecord<QuizResult>(json[i], name.element(i)));
    }
    return sessions;
}

}  // namespace trainer

// All fourteen fields, the same set that the defaulted operator== compares, so equal runs hash
// alike.
std::size_t std::hash<trainer::QuizResult>::operator()(
    const trainer::QuizResult& r) const noexcept {
    return trainer::hashValues(r.id, r.date, r.score, r.passed, r.timeNeeded, r.timeAvailable,
                               r.wasCompleted, r.totalQuestionsInSession, r.mode,
                               r.percentageToPass, r.correctCount, r.answeredCount,
                               r.questionsInSession, r.quizScore);
}
