/*
 * Builds the header mark from two icon buttons set side by side with no margins or spacing, both
 * hidden until a statistic is shown. showStatistic sets their visibility and screen reader labels
 * and stores the status; paintStatus draws the circle from that stored status alone, so a theme
 * change can repaint it without the statistic being passed again.
 */
#include "app/run/answer_history_mark.h"

#include <QHBoxLayout>

#include "app/run/run_texts.h"
#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/shell/utf8_text.h"
#include "app/widgets/contrast.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/status_colors.h"
#include "app/widgets/theme_follower.h"
#include "domain/training/question_statistic.h"

namespace trainer {
namespace {

constexpr int kIconSize = 16;

// NEW leaves the switch and gets the fresh colour, as would any value the switch does not name.
QColor statusColour(QuestionAnswerStatus status) {
    switch (status) {
        case QuestionAnswerStatus::CORRECT:
            return statusColors::correct;
        case QuestionAnswerStatus::WRONG:
            return statusColors::wrong;
        case QuestionAnswerStatus::FORGOTTEN:
            return statusColors::forgotten;
        case QuestionAnswerStatus::NEW:
            break;
    }
    return statusColors::fresh;
}

}  // namespace

AnswerHistoryMark::AnswerHistoryMark(QWidget* parent)
    : QWidget(parent),
      m_favourite(new IconButton(Icon::Favorite, kIconSize)),
      m_status(new IconButton(Icon::Lens, kIconSize)) {
    setObjectName("answerHistoryMark");
    m_favourite->setObjectName("historyFavoriteMark");
    m_favourite->setColor(statusColors::favourite);
    m_status->setObjectName("historyStatusMark");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_favourite);
    row->addWidget(m_status);
    m_favourite->hide();
    m_status->hide();
    // The repaint reads m_shownStatus, so it also works before any statistic arrives: it then
    // paints the NEW look on a hidden button.
    repaintOnThemeChange(this, [this] { paintStatus(); });
}

void AnswerHistoryMark::showStatistic(const QuestionStatistic* statistic,
                                      const Localisation& texts) {
    // The heart needs both a statistic and its favourite flag, while the circle needs only a
    // statistic.
    m_favourite->setVisible(statistic && statistic->isFavorite);
    m_status->setVisible(statistic != nullptr);
    if (!statistic) {
        return;
    }
    m_favourite->setLabel(texts.tr("quiz.favoriteQuestion"));
    const QuestionAnswerStatus status = statistic->questionStatus;
    // Stored before painting, because paintStatus reads the member rather than the argument.
    m_shownStatus = status;
    paintStatus();
    m_status->setLabel(
        texts.tr("quiz.questionStatus", texts.tr("enums.questionAnswerStatus." + keyName(status))));
}

// The status colours as they are, lightened only where the dark header would swallow them.
void AnswerHistoryMark::paintStatus() {
    // A new question gets an empty ring rather than a filled circle, in the same colour handling
    // as the others.
    m_status->setGlyph(
        m_shownStatus == QuestionAnswerStatus::NEW ? Icon::RadioButtonUnchecked : Icon::Lens,
        readableOn(statusColour(m_shownStatus), AppTheme::current().headerBackground));
}

}  // namespace trainer
