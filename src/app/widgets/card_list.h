#pragma once

// A list of cards over a model: a list view whose rows a CardDelegate paints, so only the rows in
// sight cost anything, and each row is one accessible item with its text. A click on a card,
// Enter or Space activates the current row. A row's actions are real buttons standing over the
// current row (Tab reaches them after the list, Enter and Space press them); on the other rows
// the delegate paints their glyphs, and a click there does what the button does.

#include <QModelIndex>
#include <QWidget>
#include <optional>
#include <vector>

#include "app/widgets/icons.h"

class QAbstractItemModel;
class QListView;

namespace trainer {

class CardDelegate;
class IconButton;

class CardList : public QWidget {
    Q_OBJECT
public:
    // uniformHeights: every card is as high as the first, so a long list is laid out at once.
    CardList(CardDelegate* delegate, bool uniformHeights, QWidget* parent = nullptr);

    QListView* view() const { return m_view; }
    void setModel(QAbstractItemModel* model);
    // A button acting on the current row, after those added before; no colour: the text colour.
    IconButton* addRowAction(Icon icon, std::optional<QColor> color = std::nullopt);
    // The action buttons in the order added; they show while the current row is in sight.
    const std::vector<IconButton*>& rowActions() const { return m_actions; }

signals:
    void rowActivated(const QModelIndex& index);
    void rowActionTriggered(std::size_t action, const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void clickAt(const QPoint& point);
    void placeActions();
    void keepACurrentRow();

    QListView* m_view;
    CardDelegate* m_delegate;
    std::vector<IconButton*> m_actions;
};

}  // namespace trainer
