/*
 * Builds the supporting-documents page of a quiz: a header above a loading stack that wraps a
 * scrolling column of document cards. The list is looked up once, on a zero-delay timer after
 * construction, into m_documents or m_error. showDocuments rebuilds the cards from that list, and
 * retranslate fills every text and picks the loading, error or content view, so it runs after each
 * rebuild and on each language change. Cards and documents share positions, which retranslate
 * relies on. A tap routes by display type to a viewer, a quiz route or an external launch.
 */
#include "app/documents/supporting_documents_screen.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "app/documents/document_card.h"
#include "app/documents/external_document.h"
#include "app/shell/route_arguments.h"
#include "app/shell/router.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "domain/content/asset_loader.h"
#include "domain/support/ascii_text.h"
#include "domain/support/log.h"

namespace trainer {
namespace {

constexpr const char* kLogSource = "SupportingDocumentsScreen";

// Builds a translation key from the lowercased document key, e.g. key "StudyGuide" with field
// "title" gives "supportingDocuments.studyguide.title".
QString documentKey(const ProcessedDocumentInfo& document, const char* field) {
    return "supportingDocuments." + QString::fromStdString(toLowerAscii(document.key)) + "." +
           field;
}

}  // namespace

SupportingDocumentsScreen::SupportingDocumentsScreen(ScreenContext& context, Quiz quiz,
                                                     QWidget* parent)
    : Screen(context, parent), m_quiz(std::move(quiz)), m_rows(new QVBoxLayout) {
    setObjectName("supportingDocumentsScreen");
    m_header = makeHeader({.showBackButton = true});
    auto* list = new QWidget;
    list->setObjectName("documentList");
    m_rows->setContentsMargins(16, 16, 16, 16);
    m_rows->setSpacing(12);
    list->setLayout(m_rows);
    auto* scroll = scrollingArea(list);
    m_body = new LoadingStack(scroll);
    m_body->setObjectName("documentsBody");

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);
    // retranslate reads m_loading, which starts true, so until the list is loaded the body shows
    // its loading view.
    translateWith([this] { retranslate(); });
    // Built once for the page's life, not again when the language changes.
    QTimer::singleShot(0, this, [this] { loadDocumentList(); });
}

void SupportingDocumentsScreen::loadDocumentList() {
    m_loading = true;
    m_error.reset();
    // Any exception from the lookup leaves an empty list plus the error text, which retranslate
    // then shows in place of the cards.
    try {
        const AssetLoader& loader = AssetLoader::instance();
        m_documents =
            lookUpDocuments(m_quiz, context().localisation.language().toStdString(),
                            [&loader](std::string_view path) { return loader.assetExists(path); });
    } catch (const std::exception& error) {
        log::debug(kLogSource, "Error loading supporting documents list", error.what());
        m_documents.clear();
        m_error = error.what();
    }
    // Cleared before showDocuments so that its retranslate call leaves the loading view.
    m_loading = false;
    showDocuments();
}

void SupportingDocumentsScreen::showDocuments() {
    // m_cards is emptied with the old rows so its positions line up with m_documents again.
    clearLayout(m_rows);
    m_cards.clear();
    // An empty list gets one centred label between this stretch and the trailing one; its text
    // comes later from retranslate, which finds it by object name.
    if (m_documents.empty()) {
        auto* none = new QLabel;
        none->setObjectName("noDocumentsText");
        none->setAlignment(Qt::AlignCenter);
        none->setWordWrap(true);
        m_rows->addStretch();
        m_rows->addWidget(none);
    }
    for (const ProcessedDocumentInfo& document : m_documents) {
        auto* card = new DocumentCard(document.key, document.detail.displayType, document.found);
        // The lambda holds its own copy of the document, so a tap still works after m_documents is
        // rebuilt.
        connect(card, &QPushButton::clicked, this, [this, document] { openDocument(document); });
        m_cards.push_back(card);
        m_rows->addWidget(card);
    }
    m_rows->addStretch();
    // Fills the new cards' texts and switches the body to its content view.
    retranslate();
}

void SupportingDocumentsScreen::retranslate() {
    m_header->setTitle(text("supportingDocuments.title"));
    // Loading wins over error, and error over content.
    if (m_loading) {
        m_body->showLoading();
        return;
    }
    if (m_error) {
        m_body->showError(text("supportingDocuments.errorLoadingList", exceptionText(*m_error)));
        return;
    }
    // The label exists only when the list was empty.
    if (auto* none = m_body->content()->findChild<QLabel*>("noDocumentsText")) {
        none->setText(text("supportingDocuments.noneFound"));
    }
    // Relies on m_cards[i] having been built from m_documents[i].
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        const ProcessedDocumentInfo& document = m_documents[i];
        // A found document shows its title and description; a missing one shows its title and the
        // "unavailable" text instead.
        m_cards[i]->setTexts(documentTitle(document),
                             document.found ? documentDescription(document) : QString(),
                             document.found ? QString() : text("common.unavailable"));
    }
    m_body->showContent();
}

QString SupportingDocumentsScreen::documentTitle(const ProcessedDocumentInfo& document) const {
    return text(documentKey(document, "title"));
}

QString SupportingDocumentsScreen::documentDescription(
    const ProcessedDocumentInfo& document) const {
    const QString key = documentKey(document, "description");
    // A document without a description key yields an empty string rather than whatever text
    // returns for an unknown key.
    return context().localisation.translates(key) ? text(key) : QString();
}

void SupportingDocumentsScreen::openDocument(const ProcessedDocumentInfo& document) {
    // Cards of missing documents still emit clicks, so the check is made here.
    if (!document.found) {
        return;
    }
    log::debug(kLogSource, "Tapped document: " + document.key +
                               ", Type: " + toString(document.detail.displayType) +
                               ", Path: " + document.path.value_or("null"));
    // Without a path the viewers show their error page.
    const std::string path = document.path.value_or("");
    const std::string title = documentTitle(document).toStdString();
    Router& router = context().router;
    // List and webview receive the title and path as route arguments; flashcards, mindmap and
    // bonus questions receive the whole quiz; external leaves the program. With no default, a
    // value outside these does nothing.
    switch (document.detail.displayType) {
        case DocumentDisplayType::list:
            router.push("/dynamic-list",
                        RouteArguments{{"screenTitle", title}, {"csvAssetPath", path}});
            break;
        case DocumentDisplayType::webview:
            router.push("/html-document-viewer",
                        RouteArguments{{"title", title}, {"documentPath", path}});
            break;
        case DocumentDisplayType::external:
            // The optional is passed on, so launchDocument handles a missing path.
            launchDocument(document.path);
            break;
        case DocumentDisplayType::flashcards:
            router.push("/start-flashcards", m_quiz);
            break;
        case DocumentDisplayType::mindmap:
            router.push("/mindmap-viewer", m_quiz);
            break;
        case DocumentDisplayType::bonusQuestions:
            router.push("/start-order-quiz", m_quiz);
            break;
    }
}

void SupportingDocumentsScreen::launchDocument(const std::optional<std::string>& path) {
    if (!path) {
        return;
    }
    // Only the two failures show a message, each naming the path.
    switch (openExternalDocument(AssetLoader::instance(), *context().links, *path)) {
        case ExternalOpening::Opened:
            return;
        case ExternalOpening::CannotOpen:
            showMessage(text("supportingDocuments.cannotOpen", *path));
            return;
        case ExternalOpening::CouldNotOpen:
            showMessage(text("supportingDocuments.couldNotOpen", *path));
            return;
    }
}

}  // namespace trainer
