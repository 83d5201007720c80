#pragma once

// The supporting documents of a quiz: one card per document that its metadata lists, in the
// metadata's order, each found among the assets for the interface language or shown as
// unavailable. A tap opens a found document the way its display type asks for.

#include <optional>
#include <string>
#include <vector>

#include "app/shell/screen.h"
#include "domain/content/quiz.h"
#include "domain/documents/document_lookup.h"

class QVBoxLayout;

namespace trainer {

class DocumentCard;
class LoadingStack;

class SupportingDocumentsScreen : public Screen {
    Q_OBJECT
public:
    SupportingDocumentsScreen(ScreenContext& context, Quiz quiz, QWidget* parent = nullptr);

    const std::vector<ProcessedDocumentInfo>& documents() const { return m_documents; }
    // The tap on a found document.
    void openDocument(const ProcessedDocumentInfo& document);
    // The translated description of the document, empty when it has none.
    QString documentDescription(const ProcessedDocumentInfo& document) const;

private:
    void loadDocumentList();
    void showDocuments();
    void retranslate();
    QString documentTitle(const ProcessedDocumentInfo& document) const;
    void launchDocument(const std::optional<std::string>& path);

    Quiz m_quiz;
    std::vector<ProcessedDocumentInfo> m_documents;
    std::optional<std::string> m_error;
    bool m_loading = true;
    CustomAppBar* m_header;
    LoadingStack* m_body;
    QVBoxLayout* m_rows;
    std::vector<DocumentCard*> m_cards;
};

}  // namespace trainer
