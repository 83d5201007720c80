/*
 * A line edit with a search action in front and a clear action behind. The clear action is shown
 * only while textChanged reports text, and both glyphs are painted again in the placeholder colour
 * on each palette change.
 */
#include "app/widgets/search_field.h"

#include <QAction>
#include <QEvent>

#include "app/widgets/icons.h"

namespace trainer {

SearchField::SearchField(bool clearTakesFocus, QWidget* parent)
    : QLineEdit(parent), m_search(new QAction(this)), m_clear(new QAction(this)) {
    setObjectName("searchField");
    m_clear->setObjectName("clearSearchAction");
    addAction(m_search, QLineEdit::LeadingPosition);
    addAction(m_clear, QLineEdit::TrailingPosition);
    // Hidden at first because the field starts empty; textChanged keeps it in step after that.
    m_clear->setVisible(false);
    paintIcons();
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_clear->setVisible(!text.isEmpty()); });
    connect(m_clear, &QAction::triggered, this, [this, clearTakesFocus] {
        // clear() sends textChanged with empty text, which hides the clear button again.
        clear();
        if (clearTakesFocus) {
            clearFocus();
        }
    });
}

void SearchField::setTexts(const QString& label, const QString& hint, const QString& clearLabel) {
    setAccessibleName(label);
    setPlaceholderText(hint);
    m_clear->setText(clearLabel);
    m_clear->setToolTip(clearLabel);
}

void SearchField::paintIcons() {
    const QColor colour = palette().color(QPalette::PlaceholderText);
    m_search->setIcon(makeIcon(Icon::Search, colour, 20));
    m_clear->setIcon(makeIcon(Icon::Close, colour, 20));
}

// The glyphs are pictures in the hint colour: paint them again when the theme changes.
void SearchField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        paintIcons();
    }
    QLineEdit::changeEvent(event);
}

}  // namespace trainer
