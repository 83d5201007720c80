/*
 * Paints the inside of one history card; CardDelegate supplies the frame, margins and tapping.
 * contentHeight reserves the taller of the two stacked text lines and one mark. paintContent lays
 * the row out left to right: a coloured pass glyph, a grey mode glyph, then the bold score over
 * the date, with the duration pinned to the right edge. Every value it shows comes from the
 * SessionListModel roles of the index.
 */
#include "app/pages/session_card_delegate.h"

#include <QPainter>

#include "app/pages/session_list_model.h"
#include "app/shell/app_theme.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/status_colors.h"

namespace trainer {
namespace {

// Side of the square box in which each glyph is drawn, and the glyph font size.
constexpr int kMarkSize = 24;
// Horizontal space between the two marks, and around the text column.
constexpr int kGap = 8;
constexpr int kLineGap = 6;  // between the score and the date, as a column spaces labels

// Both contentHeight and paintContent build the score font here, so the height that is reserved
// matches what is drawn.
QFont boldFont(const QFont& font) {
    QFont bold = font;
    bold.setWeight(QFont::DemiBold);
    return bold;
}

}  // namespace

SessionCardDelegate::SessionCardDelegate(QObject* parent)
    : CardDelegate({.outer = QMargins(16, 8, 16, 8), .tappable = true}, parent) {}

// Example: a bold height of 17, the gap of 6 and a normal height of 16 give 39, which is more than
// 24, so 39 is reserved. With tiny fonts the 24-pixel mark sets the height instead.
int SessionCardDelegate::contentHeight(const QStyleOptionViewItem& option, const QModelIndex&,
                                       int) const {
    const int texts =
        QFontMetrics(boldFont(option.font)).height() + kLineGap + option.fontMetrics.height();
    return std::max(texts, kMarkSize);
}

void SessionCardDelegate::paintContent(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index, const QRect& content) const {
    const int middle = content.center().y();
    // A kMarkSize square at the content's left edge, centred vertically on the card.
    QRect mark(content.left(), middle - kMarkSize / 2, kMarkSize, kMarkSize);
    painter->setFont(iconFont(kMarkSize));
    // Passed runs use the correct colour and failed runs the wrong colour.
    painter->setPen(index.data(SessionListModel::kPassedRole).toBool() ? statusColors::correct
                                                                       : statusColors::wrong);
    painter->drawText(mark, Qt::AlignCenter,
                      index.data(SessionListModel::kPassMarkRole).toString());
    // Moves the same box one mark plus one gap to the right for the mode glyph.
    mark.translate(kMarkSize + kGap, 0);
    painter->setPen(secondaryColor(AppTheme::current()));
    painter->drawText(mark, Qt::AlignCenter,
                      index.data(SessionListModel::kModeMarkRole).toString());

    // The duration is measured first, because its width decides how much room the texts get.
    const QString duration = index.data(SessionListModel::kDurationRole).toString();
    const int durationWidth = option.fontMetrics.horizontalAdvance(duration);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::WindowText));
    // The box is the text's exact width, ending at content.right(), with one extra pixel.
    painter->drawText(
        QRect(content.right() - durationWidth, content.top(), durationWidth + 1, content.height()),
        Qt::AlignRight | Qt::AlignVCenter, duration);

    // Example: with content.left() at 0, the second mark spans 32 to 55, so the texts start at 64.
    const int textsLeft = mark.right() + 1 + kGap;
    // Continuing the example, with content.right() at 399 and a duration 40 wide, the width is 399
    // - 40 - 8 - 64 = 287.
    const int textsWidth = content.right() - durationWidth - kGap - textsLeft;
    const QFont bold = boldFont(option.font);
    const int scoreHeight = QFontMetrics(bold).height();
    // Centres the score, gap and date block on the same middle line as the marks.
    const int top = middle - (scoreHeight + kLineGap + option.fontMetrics.height()) / 2;
    painter->setFont(bold);
    // The score is elided at the right so it never runs into the duration.
    painter->drawText(QRect(textsLeft, top, textsWidth, scoreHeight),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bold).elidedText(index.data(Qt::DisplayRole).toString(),
                                                    Qt::ElideRight, textsWidth));
    painter->setFont(option.font);
    // The date sits one kLineGap below the score line. It is not elided.
    painter->drawText(
        QRect(textsLeft, top + scoreHeight + kLineGap, textsWidth, option.fontMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, index.data(SessionListModel::kDateRole).toString());
}

}  // namespace trainer
