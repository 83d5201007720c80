#include "domain/training/achievement.h"

#include "domain/support/hash.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {

Achievement Achievement::fromJson(const Json& json) {
    const JsonObjectReader in(json, "Achievement");
    return {
        .id = in.text("id"),
        .title = in.text("title"),
        .description = in.text("description"),
        .type = in.enumeration<AchievementKind>("type"),
        .isUnlocked = in.boolean("isUnlocked", false),
        .unlockedAt = in.optionalTime("unlockedAt"),
    };
}

std::string Achievement::toString() const {
    return TextForm("Achievement")
        .field("id", id)
        .field("title", title)
        .field("description", description)
        .field("type", type)
        .field("isUnlocked", isUnlocked)
        .field("unlockedAt", unlockedAt)
        .text();
}

Json Achievement::toJson() const {
    return Json::object({{"id", toJsonValue(id)},
                         {"title", toJsonValue(title)},
                         {"description", toJsonValue(description)},
                         {"type", toJsonValue(type)},
                         {"isUnlocked", toJsonValue(isUnlocked)},
                         {"unlockedAt", toJsonValue(unlockedAt)}});
}

}  // namespace trainer

std::size_t std::hash<trainer::Achievement>::operator()(
    const trainer::Achievement& a) const noexcept {
    return trainer::hashValues(a.id, a.title, a.description, a.type, a.isUnlocked, a.unlockedAt);
}
