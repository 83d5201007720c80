/*
 * Shows an ordered column of priority groups that the user can reorder by dragging with the mouse
 * or by pressing Ctrl+Up or Ctrl+Down on a focused row. Each row is a focusable frame inside a
 * spacing widget, and the list filters the frame's events. A reorder is only announced through
 * moved(from, to), one event-loop turn later. Here to is a place from 0 to the row count, counted
 * before the moved row is taken out. The listener is expected to pass the new order back through
 * setRows, which rebuilds the widgets and gives the focus back to the row that moved with the
 * keyboard.
 */
#include "app/pages/priority_order_list.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "app/pages/training_choices.h"
#include "app/shell/app_theme.h"
#include "app/shell/utf8_text.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/layouts.h"

namespace trainer {
namespace {

// Makes a stylesheet colour rule from the colour's #rrggbb name.
QString colourRule(const QColor& colour) {
    return QStringLiteral("color: %1;").arg(colour.name());
}

}  // namespace

PriorityOrderList::PriorityOrderList(QWidget* parent)
    : QWidget(parent), m_column(new QVBoxLayout(this)), m_dropLine(new QFrame(this)) {
    setObjectName("priorityOrderList");
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_dropLine->setObjectName("dropPlace");
    m_dropLine->setFixedHeight(3);
    // The line takes the theme's primary colour once, when the list is made.
    m_dropLine->setStyleSheet(
        QStringLiteral("background: %1;").arg(AppTheme::current().colors.primary.name()));
    m_dropLine->hide();
}

void PriorityOrderList::setRows(std::vector<Row> rows) {
    // The same rows with widgets already built are kept as they are, so any drag or focus in
    // progress survives. The first call always builds.
    if (rows == m_rows && !m_rowWidgets.empty()) {
        return;
    }
    // Any press or drag is cancelled, because its index refers to rows that are about to be
    // replaced.
    endDrag();
    m_rows = std::move(rows);
    // The old row pointers are dropped before the layout is cleared, so no stale widget stays in
    // m_rowWidgets.
    m_rowWidgets.clear();
    clearLayout(m_column);
    for (const Row& row : m_rows) {
        QWidget* card = rowCard(row);
        m_rowWidgets.push_back(card);
        m_column->addWidget(card);
        colour(card, row);
        // m_keepFocusOn is set by a keyboard move, so the focus follows the moved group to its new
        // position.
        if (m_keepFocusOn == row.priority) {
            // The new row shows at the next turn; it can take the focus from then on.
            QWidget* handle = card->findChild<QWidget*>("priorityRow");
            QTimer::singleShot(0, handle, [handle] { handle->setFocus(Qt::OtherFocusReason); });
        }
    }
    // Cleared so that a later rebuild does not move the focus again.
    m_keepFocusOn.reset();
}

QWidget* PriorityOrderList::rowCard(const Row& row) {
    auto* card = new QFrame;
    card->setObjectName("priorityRow");
    card->setProperty("priority", utf8Text(storedName(row.priority)));
    card->setProperty("card", true);
    // Strong focus lets a row take the focus by Tab or by click, so the Ctrl+arrow keys can reach
    // it.
    card->setFocusPolicy(Qt::StrongFocus);
    card->setCursor(Qt::OpenHandCursor);
    auto* line = new QHBoxLayout(card);
    line->setContentsMargins(12, 8, 12, 8);
    auto* handle = new GlyphLabel(Icon::DragHandle, 20);
    handle->setThemeColor(disabledColor);
    auto* name = new QLabel(row.name);
    name->setObjectName("priorityName");
    auto* description = new QLabel(row.description);
    description->setObjectName("priorityDescription");
    description->setWordWrap(true);
    auto* count = new QLabel(QString::number(row.count));
    count->setObjectName("priorityCount");
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(name);
    texts->addWidget(description);
    line->addWidget(handle);
    line->addLayout(texts, 1);
    line->addWidget(count);
    // The labels and glyph let mouse events through, so presses land on the frame, where the
    // list's filter handles them.
    for (QWidget* child : card->findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    card->setAccessibleName(row.name);
    card->setAccessibleDescription(row.description);
    card->installEventFilter(this);
    // Flat cards 4 pixels apart above and below.
    auto* spaced = new QWidget;
    auto* margins = new QVBoxLayout(spaced);
    margins->setContentsMargins(0, 4, 0, 4);
    margins->addWidget(card);
    return spaced;
}

// A group with questions shows its title in its colour (lighter on a dark ground); an empty
// group is greyed throughout.
void PriorityOrderList::colour(QWidget* card, const Row& row) {
    const ThemeData& theme = AppTheme::current();
    QString title = "font-weight: 600;";
    QString description = "font-size: 12px;";
    QString count;
    // A group with questions colours only its title. Its count keeps an empty stylesheet, which
    // also clears any grey left from an earlier colouring.
    if (row.count > 0) {
        const QColor accent = priorityColour(row.priority);
        title += colourRule(theme.isDark ? AppTheme::brightenForDarkMode(accent) : accent);
    } else {
        const QString greyed = colourRule(disabledColor(theme));
        title += greyed;
        description += greyed;
        count = greyed;
    }
    card->findChild<QLabel*>("priorityName")->setStyleSheet(title);
    card->findChild<QLabel*>("priorityDescription")->setStyleSheet(description);
    card->findChild<QLabel*>("priorityCount")->setStyleSheet(count);
}

void PriorityOrderList::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // m_rowWidgets and m_rows have the same length and order, so each row is coloured again
        // for the new theme's ground.
        for (std::size_t i = 0; i < m_rowWidgets.size(); ++i) {
            colour(m_rowWidgets[i], m_rows[i]);
        }
    }
}

int PriorityOrderList::rowIndex(const QObject* widget) const {
    for (std::size_t i = 0; i < m_rowWidgets.size(); ++i) {
        // The watched frame lies inside one of the wrappers, so isAncestorOf finds its row.
        // Anything outside the rows, including non-widgets, gives -1.
        if (m_rowWidgets[i]->isAncestorOf(qobject_cast<const QWidget*>(widget))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Counts the rows whose centre lies above y. With centres at 20, 60 and 100, y = 70 gives place 2,
// just before the third row. The result ranges from 0 to the row count.
int PriorityOrderList::placeAt(int y) const {
    int place = 0;
    for (QWidget* row : m_rowWidgets) {
        if (y > row->geometry().center().y()) {
            ++place;
        }
    }
    return place;
}

void PriorityOrderList::showDropPlace(int place) {
    // A place inside the list marks the top of that row's wrapper; the last place marks the bottom
    // of the last wrapper.
    const int y = place < rowCount() ? rowWidget(place)->geometry().top()
                                     : m_rowWidgets.back()->geometry().bottom();
    // The 3-pixel line starts one pixel above y and spans the list's width.
    m_dropLine->setGeometry(0, y - 1, width(), m_dropLine->height());
    m_dropLine->show();
    // Raised so the line is drawn over the row widgets.
    m_dropLine->raise();
}

void PriorityOrderList::endDrag() {
    m_pressed.reset();
    m_dragging = false;
    m_dropLine->hide();
}

bool PriorityOrderList::eventFilter(QObject* watched, QEvent* event) {
    const int index = rowIndex(watched);
    if (index < 0) {
        return QWidget::eventFilter(watched, event);
    }
    auto* row = static_cast<QWidget*>(watched);
    switch (event->type()) {
        // A press with any button is consumed, but only the left button starts a possible drag and
        // focuses the row.
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_pressed = index;
                // The press point is kept in the list's coordinates, so it can be compared with
                // later moves.
                m_pressPoint = row->mapTo(this, mouse->position().toPoint());
                row->setFocus(Qt::MouseFocusReason);
            }
            return true;
        }
        case QEvent::MouseMove: {
            // Moves without a left press pass on untouched.
            if (!m_pressed) {
                return false;
            }
            const QPoint at =
                row->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
            // A drag starts only once the pointer has moved the platform's drag distance, measured
            // as a Manhattan distance, so a small jitter stays a click.
            if (!m_dragging &&
                (at - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
                m_dragging = true;
                row->setCursor(Qt::ClosedHandCursor);
            }
            if (m_dragging) {
                showDropPlace(placeAt(at.y()));
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (!m_pressed) {
                return false;
            }
            const int from = *m_pressed;
            // dropped is read before endDrag clears m_dragging.
            const bool dropped = m_dragging;
            const QPoint at =
                row->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
            row->setCursor(Qt::OpenHandCursor);
            endDrag();
            if (dropped) {
                // The target place uses the release point. For example, dragging row 0 of three to
                // just below row 1's centre gives moved(0, 2).
                announceMove(from, placeAt(at.y()));
            }
            return true;
        }
        case QEvent::KeyPress:
            // Keys that handleKey does not take return false and carry on to the row.
            return handleKey(index, *static_cast<QKeyEvent*>(event));
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

// At the next turn: the listener rebuilds the rows, and the row whose event this is must not
// go while the event is still being delivered to it.
void PriorityOrderList::announceMove(int from, int to) {
    QTimer::singleShot(0, this, [this, from, to] { emit moved(from, to); });
}

bool PriorityOrderList::handleKey(int index, const QKeyEvent& event) {
    // Only Ctrl+Up and Ctrl+Down move rows; every other key is left alone.
    if (!(event.modifiers() & Qt::ControlModifier)) {
        return false;
    }
    // The top row cannot move up. Moving up targets place index - 1, before the row above.
    if (event.key() == Qt::Key_Up && index > 0) {
        m_keepFocusOn = m_rows[static_cast<std::size_t>(index)].priority;
        announceMove(index, index - 1);
        return true;
    }
    if (event.key() == Qt::Key_Down && index + 1 < rowCount()) {
        m_keepFocusOn = m_rows[static_cast<std::size_t>(index)].priority;
        // Places count the moved row itself, so moving down one step targets index + 2. Row 1 of
        // three goes to place 3, after the old row 2. The last row cannot move down.
        announceMove(index, index + 2);
        return true;
    }
    return false;
}

}  // namespace trainer
