/*
 * Paints list rows as rounded cards and works out where their parts stand. A row loses the outer
 * margins, and the last row also its space after, to give the card. Inside it, 16 pixels of inner
 * space surround the content, and a strip at the right holds the actions, each behind a 6 pixel
 * gap. Painting, size hints and actionAt all start from cardRect, so glyphs, buttons and hits
 * agree.
 */
#include "app/widgets/card_delegate.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

#include "app/shell/app_theme.h"
#include "app/shell/card_colors.h"

namespace trainer {
namespace {

constexpr int kInnerSpace = 16;
constexpr int kActionGap = 6;

bool isLastRow(const QModelIndex& index) {
    return index.row() == index.model()->rowCount(index.parent()) - 1;
}

// Falls back to the option's own rectangle when the delegate's widget is not an item view.
int viewWidth(const QStyleOptionViewItem& option) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view != nullptr ? view->viewport()->width() : option.rect.width();
}

}  // namespace

CardDelegate::CardDelegate(Spacing spacing, QObject* parent)
    : QStyledItemDelegate(parent), m_spacing(spacing) {}

QSize CardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = viewWidth(option);
    // Example: a 400 pixel viewport with outer margins of 8 left and right and one 40 pixel action
    // leaves 400 - 16 - 32 - 46 = 306 pixels for the content.
    const int contentWidth =
        width - m_spacing.outer.left() - m_spacing.outer.right() - 2 * kInnerSpace - actionsWidth();
    // Clamped to at least 1, so a very narrow view never asks a subclass for a zero or negative
    // width.
    int height = contentHeight(option, index, std::max(contentWidth, 1));
    for (const ActionLook& action : m_actions) {
        height = std::max(height, action.size.height());
    }
    height += 2 * kInnerSpace + m_spacing.outer.top() + m_spacing.outer.bottom();
    if (isLastRow(index)) {
        height += m_spacing.spaceAfterLast;
    }
    return {width, height};
}

QRect CardDelegate::cardRect(const QRect& row, const QModelIndex& index) const {
    QRect card = row.marginsRemoved(m_spacing.outer);
    if (isLastRow(index)) {
        card.setBottom(card.bottom() - m_spacing.spaceAfterLast);
    }
    return card;
}

QRect CardDelegate::contentRect(const QRect& card) const {
    return card.adjusted(kInnerSpace, kInnerSpace, -kInnerSpace - actionsWidth(), -kInnerSpace);
}

int CardDelegate::actionsWidth() const {
    int width = 0;
    for (const ActionLook& action : m_actions) {
        width += kActionGap + action.size.width();
    }
    return width;
}

QRect CardDelegate::actionRect(const QRect& row, const QModelIndex& index,
                               std::size_t action) const {
    // The last action ends at the inner right edge; all stand centred in the card's height.
    const QRect card = cardRect(row, index);
    int right = card.right() - kInnerSpace;
    // Steps left from the inner right edge over each later action and its gap: with two 40 pixel
    // actions and a card right edge of 383, action 1 ends at 367 and action 0 at 367 - 46 = 321.
    for (std::size_t i = m_actions.size(); i-- > action + 1;) {
        right -= m_actions[i].size.width() + kActionGap;
    }
    const QSize size = m_actions[action].size;
    const int contentTop = card.top() + kInnerSpace;
    const int contentHeight = card.height() - 2 * kInnerSpace;
    // QRect's right edge is inclusive, hence the + 1: a 40 pixel action ending at 367 starts at
    // 328.
    return {right - size.width() + 1, contentTop + (contentHeight - size.height()) / 2,
            size.width(), size.height()};
}

std::optional<std::size_t> CardDelegate::actionAt(const QRect& row, const QModelIndex& index,
                                                  const QPoint& point) const {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (actionRect(row, index, i).contains(point)) {
            return i;
        }
    }
    return std::nullopt;
}

void CardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const ThemeData& theme = AppTheme::current();
    const QRect card = cardRect(option.rect, index);
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    // Hover lights only cards that open something; focus lights any card.
    const bool hovered = m_spacing.tappable && option.state.testFlag(QStyle::State_MouseOver);
    const int line = focused ? 2 : 1;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    // The outline is inset by half the pen width, so a 2 pixel focus line stays inside the card
    // rectangle instead of being clipped at its edge.
    const qreal inset = line / 2.0;
    outline.addRoundedRect(QRectF(card).adjusted(inset, inset, -inset, -inset),
                           theme.cardCornerRadius, theme.cardCornerRadius);
    painter->fillPath(outline, theme.colors.surface);
    painter->setPen(QPen(focused || hovered ? theme.colors.primary : cardBorder(theme), line));
    painter->drawPath(outline);
    painter->restore();

    painter->save();
    paintContent(painter, option, index, contentRect(card));
    painter->restore();
    // On the row whose actions stand as real buttons the glyphs are left out, so they are not
    // drawn under the buttons.
    if (index != m_rowWithButtons) {
        paintActions(painter, option, index);
    }
}

void CardDelegate::paintActions(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        const ActionLook& action = m_actions[i];
        painter->save();
        painter->setFont(iconFont(24));
        painter->setPen(action.color.value_or(option.palette.color(QPalette::WindowText)));
        painter->drawText(actionRect(option.rect, index, i), Qt::AlignCenter,
                          iconText(action.icon));
        painter->restore();
    }
}

}  // namespace trainer
