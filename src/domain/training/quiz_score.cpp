/*
 * Converts the score parts of one run between their members and JSON, with a text form and a hash.
 * fromJson requires the five integers and reads achievements through readRecord, defaulting to an
 * empty list. toJson, toString and the hash cover all six fields in declaration order.
 */
#include "domain/training/quiz_score.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

QuizScore QuizScore::fromJson(const Json& json) {
    const JsonObjectReader in(json, "QuizScore");
    return {
        .baseScore = in.truncatedInteger("baseScore"),
        .streakBonus = in.truncatedInteger("streakBonus"),
        .timeBonus = in.truncatedInteger("timeBonus"),
        .difficultyBonus = in.truncatedInteger("difficultyBonus"),
        .completionBonus = in.truncatedInteger("completionBonus"),
        .achievements =
            in.list("achievements", readRecord<Achievement>, std::vector<Achievement>{}),
    };
}

std::string QuizScore::toString() const {
    return TextForm("QuizScore")
        .field("baseScore", baseScore)
        .field("streakBonus", streakBonus)
        .field("timeBonus", timeBonus)
        .field("difficultyBonus", difficultyBonus)
        .field("completionBonus", completionBonus)
        .field("achievements", achievements)
        .text();
}

Json QuizScore::toJson() const {
    return Json::object({{"baseScore", toJsonValue(baseScore)},
                         {"streakBonus", toJsonValue(streakBonus)},
                         {"timeBonus", toJsonValue(timeBonus)},
                         {"difficultyBonus", toJsonValue(difficultyBonus)},
                         {"completionBonus", toJsonValue(completionBonus)},
                         {"achievements", toJsonValue(achievements)}});
}

}  // namespace trainer

// completionBonus is hashed and compared even though total() leaves it out, so two scores with
// equal totals can still differ.
std::size_t std::hash<trainer::QuizScore>::operator()(const trainer::QuizScore& s) const noexcept {
    return trainer::hashValues(s.baseScore, s.streakBonus, s.timeBonus, s.difficultyBonus,
                               s.completionBonus, s.achievements);
}
