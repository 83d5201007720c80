/*
 * Measures and paints the inside of one own-question card for the card delegate base: the wrapped
 * question text, a fixed gap, then one line of category text. The height and the painting ask the
 * same height cache for the wrapped text, so the row's measured size and the painted text agree.
 */
#include "app/authoring/own_question_delegate.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/authoring/own_question_model.h"
#include "app/shell/app_theme.h"
#include "app/shell/card_colors.h"
#include "app/widgets/floating_action_button.h"

namespace trainer {
namespace {

constexpr int kLineGap = 6;  // between the question and its category, as a column spaces labels

}  // namespace

OwnQuestionDelegate::OwnQuestionDelegate(QObject* parent)
    // The floating add button stands over the end of the list: the last card keeps clear of it.
    : CardDelegate(
          {.outer = QMargins(16, 0, 16, 12), .spaceAfterLast = FloatingActionButton::kSize + 4},
          parent) {}

// Height is the wrapped title at this width, plus 6, plus one font line. For example, a title
// wrapping to two 20-pixel lines with a 20-pixel font gives 40 + 6 + 20 = 66.
int OwnQuestionDelegate::contentHeight(const QStyleOptionViewItem& option, const QModelIndex& index,
                                       int width) const {
    const QString title = index.data(Qt::DisplayRole).toString();
    return m_titleHeights.height(option.font, title, width) + kLineGap +
           QFontMetrics(option.font).height();
}

void OwnQuestionDelegate::paintContent(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index, const QRect& content) const {
    const QString title = index.data(Qt::DisplayRole).toString();
    const int height = m_titleHeights.height(option.font, title, content.width());
    // In a card taller than the text block the block is centred vertically. When the card is
    // shorter, the offset is clamped at zero so the text starts at the top.
    const int contentTop =
        content.top() +
        std::max(0, (content.height() - height - kLineGap - option.fontMetrics.height()) / 2);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::WindowText));
    painter->drawText(QRect(content.left(), contentTop, content.width(), height),
                      WrappedTextHeights::kFlags, title);
    painter->setPen(mutedText());
    const QRect categoryLine(content.left(), contentTop + height + kLineGap, content.width(),
                             option.fontMetrics.height());
    // The category line is never wrapped: it is cut with an ellipsis at the right to the content
    // width.
    painter->drawText(
        categoryLine, Qt::AlignLeft | Qt::AlignVCenter,
        option.fontMetrics.elidedText(index.data(OwnQuestionModel::kCategoryLineRole).toString(),
                                      Qt::ElideRight, content.width()));
}

}  // namespace trainer
