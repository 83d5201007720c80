/*
 * Converts a LeaderboardEntry to and from JSON, to a labelled text form, and to a hash, each
 * covering all eleven fields in declaration order. fromJson reads through a JsonObjectReader with
 * no defaults, so a stored file must carry every key. toJson writes exactly the keys fromJson
 * reads, so a written entry reads back.
 */
#include "domain/training/leaderboard_entry.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

LeaderboardEntry LeaderboardEntry::fromJson(const Json& json) {
    const JsonObjectReader in(json, "LeaderboardEntry");
    return {
        .userName = in.text("userName"),
        .quizId = in.truncatedInteger("quizId"),
        .totalScore = in.truncatedInteger("totalScore"),
        .baseScore = in.truncatedInteger("baseScore"),
        .streakBonus = in.truncatedInteger("streakBonus"),
        .timeBonus = in.truncatedInteger("timeBonus"),
        .difficultyBonus = in.truncatedInteger("difficultyBonus"),
        .gamesPlayed = in.truncatedInteger("gamesPlayed"),
        .highestStreak = in.truncatedInteger("highestStreak"),
        .achievements = in.list("achievements", readRecord<Achievement>),
        .lastPlayed = in.time("lastPlayed"),
    };
}

std::string LeaderboardEntry::toString() const {
    return TextForm("LeaderboardEntry")
        .field("userName", userName)
        .field("quizId", quizId)
        .field("totalScore", totalScore)
        .field("baseScore", baseScore)
        .field("streakBonus", streakBonus)
        .field("timeBonus", timeBonus)
        .field("difficultyBonus", difficultyBonus)
        .field("gamesPlayed", gamesPlayed)
        .field("highestStreak", highestStreak)
        .field("achievements", achievements)
        .field("lastPlayed", lastPlayed)
        .text();
}

// The key names must match fromJson's; renaming one here leaves the files written afterwards
// unreadable by fromJson.
Json LeaderboardEntry::toJson() const {
    return Json::object({{"userName", toJsonValue(userName)},
                         {"quizId", toJsonValue(quizId)},
                         {"totalScore", toJsonValue(totalScore)},
                         {"baseScore", toJsonValue(baseScore)},
                         {"streakBonus", toJsonValue(streakBonus)},
                         {"timeBonus", toJsonValue(timeBonus)},
                         {"difficultyBonus", toJsonValue(difficultyBonus)},
                         {"gamesPlayed", toJsonValue(gamesPlayed)},
                         {"highestStreak", toJsonValue(highestStreak)},
                         {"achievements", toJsonValue(achievements)},
                         {"lastPlayed", toJsonValue(lastPlayed)}});
}

}  // namespace trainer

std::size_t std::hash<trainer::LeaderboardEntry>::operator()(
    const trainer::LeaderboardEntry& e) const noexcept {
    // Covers every field the defaulted operator== compares, keeping hash and equality consistent;
    // a field added to the struct must be added here too.
    return trainer::hashValues(e.userName, e.quizId, e.totalScore, e.baseScore, e.streakBonus,
                               e.timeBonus, e.difficultyBonus, e.gamesPlayed, e.highestStreak,
                               e.achievements, e.lastPlayed);
}
