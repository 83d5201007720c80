/*
 * Announces an unlocked achievement as a bottom message in the window of the screen that unlocked
 * it, and only while the router still shows that screen on top. The message is rich text made of
 * the glyph, the translated title and the translated description.
 */
#include "app/widgets/achievement_announcement.h"

#include "app/shell/localisation.h"
#include "app/shell/screen.h"
#include "app/shell/utf8_text.h"
#include "app/widgets/bottom_message.h"
#include "app/widgets/icons.h"

namespace trainer {
namespace {}  // namespace

AchievementAnnouncement::AchievementAnnouncement(QWidget* screen, const Router& router,
                                                 const Localisation& localisation)
    : m_screen(screen), m_router(router), m_localisation(localisation) {}

void AchievementAnnouncement::announceUnlock(const AchievementData& achievement) {
    // m_screen is a QPointer, so a screen already destroyed reads as null and nothing is shown.
    if (!m_screen || !isShownOnTop(m_router, m_screen)) {
        return;
    }
    BottomMessageQueue::show(m_screen, messageText(achievement, m_localisation));
}

QString AchievementAnnouncement::messageText(const AchievementData& achievement,
                                             const Localisation& localisation) {
    // Escaped because the texts go into rich text: a translation holding < or & would otherwise be
    // read as markup.
    const QString title = localisation.tr(utf8Text(achievement.titleKey)).toHtmlEscaped();
    const QString description =
        localisation.tr(utf8Text(achievement.descriptionKey)).toHtmlEscaped();
    return QStringLiteral(
               "<table><tr><td valign=\"middle\" style=\"padding-right: 8px;\">"
               "<span style=\"font-family: '%1'; font-size: 24px; color: white;\">%2</span></td>"
               "<td><div>%3</div><div style=\"font-size: 12px;\">%4</div></td></tr></table>")
        .arg(iconFont(24).family(), glyphText(achievement.icon), title, description);
}

}  // namespace trainer
