/*
 * Shows a model as cards in a QListView and turns clicks and keys into rowActivated or
 * rowActionTriggered. Whenever the model has rows, one of them is current, and real IconButtons
 * for the row actions are laid over it while it is in sight. The delegate is told that row so it
 * leaves its glyphs out there. Scrolls, resizes, layout requests, model changes and current-row
 * changes all run placeActions again, some of them a turn of the event loop later.
 */
#include "app/widgets/card_list.h"

#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/widgets/card_delegate.h"
#include "app/widgets/icon_button.h"

namespace trainer {

CardList::CardList(CardDelegate* delegate, bool uniformHeights, QWidget* parent)
    : QWidget(parent), m_view(new QListView), m_delegate(delegate) {
    m_delegate->setParent(this);
    m_view->setObjectName("cardListView");
    m_view->setItemDelegate(m_delegate);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setUniformItemSizes(uniformHeights);
    // A long list of cards of their own heights is laid out a batch at a time, the first at once.
    m_view->setLayoutMode(uniformHeights ? QListView::SinglePass : QListView::Batched);
    m_view->setMouseTracking(true);
    m_view->viewport()->setAttribute(Qt::WA_Hover);
    m_view->viewport()->setBackgroundRole(QPalette::Window);
    m_view->viewport()->installEventFilter(this);
    m_view->installEventFilter(this);
    // Scrolling moves the current row, and a range change means the rows moved, so the buttons are
    // placed again.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &CardList::placeActions);
    connect(m_view->verticalScrollBar(), &QScrollBar::rangeChanged, this, &CardList::placeActions);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void CardList::setModel(QAbstractItemModel* model) {
    m_view->setModel(model);
    // A reset or a first insert can leave the view with no current row; keepACurrentRow then picks
    // the first one.
    connect(model, &QAbstractItemModel::modelReset, this, &CardList::keepACurrentRow);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CardList::keepACurrentRow);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CardList::placeActions);
    keepACurrentRow();
}

IconButton* CardList::addRowAction(Icon icon, std::optional<QColor> color) {
    auto* button = new IconButton(icon, 24, this);
    if (color) {
        button->setColor(*color);
    }
    // The action's number is its place in m_actions and in the delegate's list, which grow
    // together, so a number means the same action in both.
    const std::size_t action = m_actions.size();
    connect(button, &IconButton::clicked, this, [this, action] {
        if (m_view->currentIndex().isValid()) {
            emit rowActionTriggered(action, m_view->currentIndex());
        }
    });
    m_actions.push_back(button);
    m_delegate->addAction({icon, color, button->sizeHint()});
    placeActions();
    return button;
}

void CardList::keepACurrentRow() {
    QAbstractItemModel* model = m_view->model();
    if (model != nullptr && !m_view->currentIndex().isValid() && model->rowCount() > 0) {
        m_view->setCurrentIndex(model->index(0, 0));
    }
    placeActions();
}

// The buttons stand over the current row while it is in sight; the layout may still move it.
void CardList::placeActions() {
    const QModelIndex current = m_view->currentIndex();
    const QRect row = current.isValid() ? m_view->visualRect(current) : QRect();
    const bool inSight = row.isValid() && m_view->viewport()->rect().intersects(row);
    m_delegate->setRowWithButtons(inSight ? current : QModelIndex());
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        IconButton* button = m_actions[i];
        if (inSight) {
            const QRect place = m_delegate->actionRect(row, current, i);
            // The delegate's rectangle is in viewport coordinates, while the buttons are children
            // of the list, so it is mapped across.
            button->setGeometry(
                QRect(m_view->viewport()->mapTo(this, place.topLeft()), place.size()));
            button->raise();
        }
        button->setVisible(inSight);
    }
    // Repainted so the row that lost the buttons gets its glyphs back and the new one drops them.
    m_view->viewport()->update();
}

void CardList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Deferred one turn, so the view has taken its new size before the row rectangles are read.
    QTimer::singleShot(0, this, &CardList::placeActions);
}

void CardList::clickAt(const QPoint& point) {
    const QModelIndex index = m_view->indexAt(point);
    if (!index.isValid()) {
        return;
    }
    m_view->setCurrentIndex(index);
    // A click on an action glyph of a row that was not current makes that row current and triggers
    // the action with it.
    if (const auto action = m_delegate->actionAt(m_view->visualRect(index), index, point)) {
        emit rowActionTriggered(*action, index);
    } else {
        emit rowActivated(index);
    }
}

bool CardList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            clickAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            // Left releases are consumed after clickAt has handled them, so the view never sees
            // them.
            return true;
        }
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
            QTimer::singleShot(0, this, &CardList::placeActions);
        }
        return false;
    }
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
            m_view->currentIndex().isValid()) {
            emit rowActivated(m_view->currentIndex());
            return true;
        }
    }
    return false;
}

}  // namespace trainer
