/*
 * Builds one flat, clickable settings entry on TappableCard: an optional 24-pixel glyph, then a
 * title over a wrapping 12-pixel subtitle. setTexts updates both labels together with the row's
 * accessible name and description, so a screen reader hears what is shown. title and subtitle read
 * back the label texts.
 */
#include "app/pages/settings_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/widgets/glyph_label.h"

namespace trainer {

SettingsRow::SettingsRow(std::optional<Icon> icon, QWidget* parent)
    : TappableCard(false, parent), m_title(new QLabel), m_subtitle(new QLabel) {
    // A list row, not a card: no frame or shadow of its own.
    setProperty("card", false);
    // The row's own margins and spacing below replace the card look.
    setFlat(true);
    column()->setContentsMargins(16, 8, 16, 8);
    m_title->setObjectName("rowTitle");
    m_subtitle->setObjectName("rowSubtitle");
    m_subtitle->setStyleSheet("font-size: 12px;");
    m_subtitle->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    if (icon) {
        row->addWidget(new GlyphLabel(*icon, 24));
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    // Stretch factor 1 gives the texts all the width the glyph does not use.
    row->addLayout(texts, 1);
    column()->addLayout(row);
    // Runs after the layouts are attached, so the glyph and both labels are already children and
    // are found. Making them transparent sends every press to the row itself. A child added later
    // would still catch presses.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void SettingsRow::setTexts(const QString& title, const QString& subtitle) {
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    // Keeps the accessible texts in step with the visible ones on every change.
    setAccessibleName(title);
    setAccessibleDescription(subtitle);
}

QString SettingsRow::title() const {
    return m_title->text();
}

QString SettingsRow::subtitle() const {
    return m_subtitle->text();
}

}  // namespace trainer
