/*
 * Reads, prints, writes and hashes a Leaderboard field by field in declaration order, using the
 * shared JSON, text-form and hash helpers.
 */
#include "domain/training/leaderboard.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

Leaderboard Leaderboard::fromJson(const Json& json) {
    const JsonObjectReader in(json, "Leaderboard");
    return {
        .quizId = in.truncatedInteger("quizId"),
        .entries =
            in.list("entries", readRecord<LeaderboardEntry>, std::vector<LeaderboardEntry>{}),
        .period = in.text("period", "daily"),
    };
}

std::string Leaderboard::toString() const {
    return TextForm("Leaderboard")
        .field("quizId", quizId)
        .field("entries", entries)
        .field("period", period)
        .text();
}

Json Leaderboard::toJson() const {
    return Json::object({{"quizId", toJsonValue(quizId)},
                         {"entries", toJsonValue(entries)},
                         {"period", toJsonValue(period)}});
}

}  // namespace trainer

std::size_t std::hash<trainer::Leaderboard>::operator()(
    const trainer::Leaderboard& l) const noexcept {
    // Hashes the same three fields that the defaulted operator== compares, so equal boards hash
    // equal; a new field belongs in both.
    return trainer::hashValues(l.quizId, l.entries, l.period);
}
