#pragma once

// Paints each row of a list as the pages' rounded card, so a list costs what it shows and not
// what it holds: the card's ground and line (the focus colour on the current row while the list
// has the focus, and under the mouse on a card that opens something), the glyphs of the row's
// actions at its right, and the content that a subclass paints in the inner space.

#include <QMargins>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

#include "app/widgets/icons.h"

namespace trainer {

class CardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // What a row action looks like where the delegate paints it; no colour: the text colour.
    struct ActionLook {
        Icon icon;
        std::optional<QColor> color;
        QSize size;  // the button's size, so the glyph stands where the button would
    };
    struct Spacing {
        QMargins outer;          // around each card
        bool tappable = false;   // the whole card opens something
        int spaceAfterLast = 0;  // below the last card, free for a floating button
    };

    explicit CardDelegate(Spacing spacing, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const final;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const final;

    // An action of every row, after those added before.
    void addAction(const ActionLook& action) { m_actions.push_back(action); }
    // The row whose actions stand as real buttons over it: their glyphs are not painted there.
    void setRowWithButtons(const QModelIndex& index) { m_rowWithButtons = index; }
    // Where the action stands in the row's rectangle.
    QRect actionRect(const QRect& row, const QModelIndex& index, std::size_t action) const;
    // The action under the point of the row's rectangle, if any.
    std::optional<std::size_t> actionAt(const QRect& row, const QModelIndex& index,
                                        const QPoint& point) const;

protected:
    // The content's height at the width it gets.
    virtual int contentHeight(const QStyleOptionViewItem& option, const QModelIndex& index,
                              int width) const = 0;
    virtual void paintContent(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index, const QRect& content) const = 0;

private:
    QRect cardRect(const QRect& row, const QModelIndex& index) const;
    QRect contentRect(const QRect& card) const;
    int actionsWidth() const;
    void paintActions(QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const;

    Spacing m_spacing;
    std::vector<ActionLook> m_actions;
    QPersistentModelIndex m_rowWithButtons;
};

}  // namespace trainer
