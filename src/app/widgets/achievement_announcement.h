#pragma once

// The app's side of announcing a newly unlocked achievement: a short message at the bottom of
// the window with the achievement's glyph, title and description, shown only while the screen
// that started the unlock is still the page on top.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "domain/achievements/achievement_announcer.h"

namespace trainer {

class Localisation;
class Router;

class AchievementAnnouncement final : public AchievementAnnouncer {
public:
    AchievementAnnouncement(QWidget* screen, const Router& router,
                            const Localisation& localisation);

    void announceUnlock(const AchievementData& achievement) override;

    // The message's rich text: the glyph in white, then the title and below it the description.
    static QString messageText(const AchievementData& achievement,
                               const Localisation& localisation);

private:
    QPointer<QWidget> m_screen;
    const Router& m_router;
    const Localisation& m_localisation;
};

}  // namespace trainer
