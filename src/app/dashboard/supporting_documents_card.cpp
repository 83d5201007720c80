/*
 * Shows a card whose count line comes from the quiz's supporting documents. setQuiz stores the
 * count, and retranslate rewrites the title, the accessible name and the plural count text, also
 * on every language change.
 */
#include "app/dashboard/supporting_documents_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/widgets/glyph_label.h"
#include "domain/content/quiz.h"

namespace trainer {

SupportingDocumentsCard::SupportingDocumentsCard(const Localisation& localisation,
                                                 std::function<void()> onTap, QWidget* parent)
    : TappableCard(true, parent),
      m_localisation(localisation),
      m_title(new QLabel),
      m_count(new QLabel) {
    setObjectName("supportingDocumentsCard");
    auto* symbol = new GlyphLabel(Icon::Description, 32);
    symbol->setThemeColor(primaryColor);
    m_title->setProperty(textRole::kProperty, textRole::title);
    m_count->setObjectName("supportingDocumentsCount");
    m_count->setProperty(textRole::kProperty, textRole::secondary);
    auto* texts = new QVBoxLayout;
    texts->addWidget(m_title);
    texts->addWidget(m_count);
    auto* row = new QHBoxLayout;
    row->addWidget(symbol);
    row->addLayout(texts, 1);
    column()->addLayout(row);
    connect(this, &QPushButton::clicked, this, std::move(onTap));
    localisation.retranslateWith(this, [this] { retranslate(); });
}

void SupportingDocumentsCard::setQuiz(const Quiz& quiz) {
    // Stored as long long for trPlural; retranslate runs right away, so the count shows without
    // waiting for a language change.
    m_documents = static_cast<long long>(quiz.supportingDocuments.size());
    retranslate();
}

QString SupportingDocumentsCard::countText() const {
    // Empty while the count is hidden, that is when the quiz lists no documents.
    return m_count->isHidden() ? QString() : m_count->text();
}

void SupportingDocumentsCard::retranslate() {
    m_title->setText(m_localisation.tr("supportingDocuments.cardTitle"));
    setAccessibleName(m_title->text());
    // With 0 documents the line is hidden, though its text is still set.
    m_count->setVisible(m_documents > 0);
    m_count->setText(m_localisation.trPlural("supportingDocuments.count", m_documents));
}

}  // namespace trainer
