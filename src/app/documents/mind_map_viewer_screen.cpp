/*
 * Shows a quiz's mind map as a PDF, SVG or PNG picture, or as a searchable outline tree. Each
 * language change calls startLoads, which clears both results and queues two loads that try the
 * asset candidates in order. A generation counter makes loads queued by an older start do nothing.
 * Every state change ends in showState, which sets the header title and button visibility and
 * picks one page of the stacked body: loading, error, PDF, picture or outline. rebuildTree
 * replaces the tree widget whenever the outline or the search text changes.
 */
#include "app/documents/mind_map_viewer_screen.h"

#include <QBuffer>
#include <QLabel>
#include <QMetaEnum>
#include <QPdfDocument>
#include <QPdfView>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "app/documents/mind_map_node_tile.h"
#include "app/documents/mind_map_search.h"
#include "app/documents/pdf_page_view.h"
#include "app/documents/picture_view.h"
#include "app/shell/app_theme.h"
#include "app/shell/utf8_text.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/progress_spinner.h"
#include "app/widgets/scrolling_area.h"
#include "app/widgets/search_field.h"
#include "domain/content/asset_folder.h"
#include "domain/content/asset_loader.h"
#include "domain/documents/document_paths.h"
#include "domain/documents/mind_map_assets.h"
#include "domain/support/log.h"

namespace trainer {
namespace {

constexpr const char* kLogSource = "MindMapViewerScreen";

QByteArray bytesOf(const std::string& bytes) {
    // The string's bytes are copied as they are, with the size cast to qsizetype.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

IconButton* headerButton(Icon icon, const char* objectName) {
    auto* button = new IconButton(icon);
    button->setObjectName(objectName);
    return button;
}

}  // namespace

MindMapViewerScreen::MindMapViewerScreen(ScreenContext& context, Quiz quiz, QWidget* parent)
    : Screen(context, parent),
      m_quiz(std::move(quiz)),
      m_zoomOut(headerButton(Icon::ZoomOut, "zoomOutButton")),
      m_zoomIn(headerButton(Icon::ZoomIn, "zoomInButton")),
      m_resetZoom(headerButton(Icon::ZoomOutMap, "resetZoomButton")),
      m_switch(headerButton(Icon::List, "outlineSwitch")),
      m_body(new QStackedWidget),
      m_loadingPage(new QWidget),
      m_loadingText(new QLabel),
      m_errorPage(new QWidget),
      m_errorText(new QLabel),
      m_errorDetail(new QLabel),
      m_pdfView(new PdfPageView),
      m_pictureView(new PictureView),
      m_outlinePage(new QWidget),
      m_search(new SearchField(true)),
      m_treeScroll(new ScrollingArea) {
    setObjectName("mindMapViewerScreen");
    m_help = makeHelpButton("mind-map");
    m_header = makeHeader(
        {.showBackButton = true, .actions = {m_zoomOut, m_zoomIn, m_resetZoom, m_switch, m_help}});
    // The zoom buttons act only on the picture view; showState hides them for PDF and for the
    // outline.
    connect(m_zoomOut, &IconButton::clicked, m_pictureView, &PictureView::zoomOut);
    connect(m_zoomIn, &IconButton::clicked, m_pictureView, &PictureView::zoomIn);
    connect(m_resetZoom, &IconButton::clicked, m_pictureView, &PictureView::resetZoom);
    connect(m_switch, &IconButton::clicked, this, &MindMapViewerScreen::toggleOutline);

    m_loadingText->setObjectName("mindMapLoadingText");
    auto* loading = new QVBoxLayout(m_loadingPage);
    loading->addStretch();
    loading->addWidget(new ProgressSpinner, 0, Qt::AlignHCenter);
    loading->addWidget(m_loadingText, 0, Qt::AlignHCenter);
    loading->addStretch();

    m_errorText->setObjectName("mindMapError");
    m_errorDetail->setObjectName("mindMapErrorDetail");
    // Both labels can be selected, so the error text can be copied.
    for (QLabel* label : {m_errorText, m_errorDetail}) {
        label->setProperty(textRole::kProperty, textRole::error);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QFont small = m_errorDetail->font();
    // The detail line is 85% of the normal point size.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_errorDetail->setFont(small);
    auto* error = new QVBoxLayout(m_errorPage);
    error->setContentsMargins(24, 24, 24, 24);
    error->addStretch();
    error->addWidget(m_errorText);
    error->addWidget(m_errorDetail);
    error->addStretch();

    m_treeScroll->setObjectName("outlineTree");
    m_treeScroll->setWidgetResizable(true);
    auto* outline = new QVBoxLayout(m_outlinePage);
    outline->setContentsMargins(0, 0, 0, 0);
    auto* searchBox = new QVBoxLayout;
    searchBox->setContentsMargins(16, 12, 16, 8);
    searchBox->addWidget(m_search);
    outline->addLayout(searchBox);
    outline->addWidget(m_treeScroll, 1);
    // Every change to the search text rebuilds the whole tree from m_outlineRoot.
    connect(m_search, &SearchField::textChanged, this, [this](const QString& search) {
        m_searchText = search;
        rebuildTree();
    });

    // Pages are always selected by widget and never by index.
    for (QWidget* page : {m_loadingPage, m_errorPage, static_cast<QWidget*>(m_pdfView),
                          static_cast<QWidget*>(m_pictureView), m_outlinePage}) {
        m_body->addWidget(page);
    }
    m_body->setObjectName("mindMapBody");
    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);
    // retranslate is the only caller of startLoads here, so loading depends on it being run.
    translateWith([this] { retranslate(); });
}

MindMapViewerScreen::~MindMapViewerScreen() {
    releasePdf();
}

// Labels are reapplied on every run; the assets are loaded again only when the language differs
// from the one they were loaded for, because the candidate paths depend on it.
void MindMapViewerScreen::retranslate() {
    m_zoomOut->setLabel(text("mindMap.zoomOut"));
    m_zoomIn->setLabel(text("mindMap.zoomIn"));
    m_resetZoom->setLabel(text("mindMap.resetZoom"));
    m_help->setLabel(text("mindMap.help.title"));
    m_search->setTexts(text("common.search"), text("mindMap.searchHint"),
                       text("common.clearSearch"));
    const QString language = context().localisation.language();
    if (language != m_language) {
        m_language = language;
        startLoads();
    }
    rebuildTree();
    showState();
}

// Both loads start at once; each drops its result when a newer start has come since.
void MindMapViewerScreen::startLoads() {
    // The counter rises before anything is queued, so loads from every earlier start see a
    // mismatch and return.
    const int generation = ++m_generation;
    releasePdf();
    m_pictureView->clearPicture();
    m_bytes.clear();
    m_kind.clear();
    m_decoded = false;
    m_decodeError.clear();
    m_pictureErrorKey.reset();
    // Both loading flags are set to true, so showState shows a loading page until each load clears
    // its flag.
    m_pictureLoading = true;
    m_outlineRoot.reset();
    m_outlineError.reset();
    m_outlineLoading = true;
    // The two loads run one after the other from the event loop, the picture first.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation) {
            loadVisualMindMap();
        }
    });
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation) {
            loadAndParseMmFile();
        }
    });
}

void MindMapViewerScreen::loadVisualMindMap() {
    const AssetLoader& loader = AssetLoader::instance();
    for (const std::string& candidate :
         mindMapPictureCandidates(m_quiz.name, m_language.toStdString())) {
        try {
            if (!loader.assetExists(candidate)) {
                continue;
            }
            log::debug(kLogSource, "Attempting to load visual asset: " + candidate);
            const std::optional<std::string> bytes = loadEncryptedBinaryAsset(loader, candidate);
            // For SVG or PNG, showPictureBytes returns true even when decoding fails, so such a
            // file still ends the search and showPicture reports the decode error.
            if (!bytes || !showPictureBytes(candidate, bytesOf(*bytes))) {
                continue;
            }
            m_pictureLoading = false;
            showState();
            return;
        } catch (const std::exception& error) {
            log::debug(kLogSource, "Error checking or loading visual path " + candidate,
                       error.what());
        }
    }
    // This is reached only when no candidate was kept.
    m_pictureErrorKey = "mindMap.error.noSupportedFormat";
    m_pictureLoading = false;
    showState();
}

// Keeps the picture by the candidate's extension; false for any other extension.
bool MindMapViewerScreen::showPictureBytes(const std::string& candidate, const QByteArray& bytes) {
    if (candidate.ends_with(".pdf")) {
        // QPdfDocument reads from the buffer, so both are kept as members; releasePdf destroys the
        // document before the buffer.
        m_pdfBytes = std::make_unique<QBuffer>();
        m_pdfBytes->setData(bytes);
        m_pdfBytes->open(QIODevice::ReadOnly);
        m_pdf = std::make_unique<QPdfDocument>();
        // Each change of loading status reruns showState, so the PDF page or its error appears
        // once loading settles.
        connect(m_pdf.get(), &QPdfDocument::statusChanged, this, [this] { showState(); });
        m_pdf->load(m_pdfBytes.get());
        m_pdfView->setDocument(m_pdf.get());
        m_kind = "pdf";
        return true;
    }
    if (candidate.ends_with(".svg") || candidate.ends_with(".png")) {
        m_kind = candidate.ends_with(".svg") ? "svg" : "png";
        m_bytes = bytes;
        // On failure, the decode call fills m_decodeError, which becomes the error's detail line.
        m_decoded = m_kind == "svg" ? m_pictureView->showSvg(bytes, m_decodeError)
                                    : m_pictureView->showPng(bytes, m_decodeError);
        return true;
    }
    return false;
}

void MindMapViewerScreen::loadAndParseMmFile() {
    const AssetLoader& loader = AssetLoader::instance();
    for (const std::string& candidate :
         mindMapOutlineCandidates(m_quiz.name, m_language.toStdString())) {
        // A candidate that fails to parse records its error and the search goes on; a later
        // success clears the error, otherwise the last error is kept.
        if (!loader.assetExists(candidate)) {
            continue;
        }
        log::debug(kLogSource, "Attempting to load structured asset: " + candidate);
        const std::optional<std::string> bytes = loadEncryptedBinaryAsset(loader, candidate);
        if (!bytes) {
            continue;
        }
        MindMapOutline outline = readMindMapOutline(bytesOf(*bytes));
        if (outline.status == MindMapOutline::Status::Read) {
            m_outlineRoot = std::move(outline.root);
            m_outlineError.reset();
            log::debug(kLogSource, "MM file parsed successfully: " + candidate);
            m_outlineLoading = false;
            rebuildTree();
            showState();
            return;
        }
        if (outline.status == MindMapOutline::Status::NoRoot) {
            // The error is a key paired with a file name; the name is filled only for parse
            // errors.
            m_outlineError = {{"mindMap.error.emptyStructuredFile", {}}};
            log::debug(kLogSource, "MM file was empty or had no root node: " + candidate);
        } else {
            log::debug(kLogSource, "Error parsing structured asset " + candidate + ": " +
                                       outline.error.toStdString());
            m_outlineError = {{"mindMap.error.parsing", utf8Text(assetFileName(candidate))}};
        }
    }
    // This applies when no candidate existed or loaded.
    if (!m_outlineError) {
        m_outlineError = {{"mindMap.error.noStructuredMmFormat", {}}};
    }
    m_outlineLoading = false;
    showState();
}

void MindMapViewerScreen::releasePdf() {
    // The view lets go of the document before the document is destroyed.
    m_pdfView->setDocument(nullptr);
    if (m_pdf) {
        // Closing reports a change of status, which no longer concerns this page.
        m_pdf->disconnect(this);
    }
    m_pdf.reset();
    m_pdfBytes.reset();
}

bool MindMapViewerScreen::pictureAvailable() const {
    return (m_kind == "pdf" && m_pdf) ||
           ((m_kind == "svg" || m_kind == "png") && !m_bytes.isEmpty());
}

// An outline-only mind map shows its outline, since there is no picture to switch from.
bool MindMapViewerScreen::showsOutline() const {
    // For example, once the picture has finished without a usable result while the outline is
    // still loading, the outline side is shown with its loading page. While the picture is still
    // loading, the picture side is shown.
    return m_outlineShown || (!m_pictureLoading && !pictureAvailable() &&
                              (m_outlineLoading || m_outlineRoot.has_value()));
}

void MindMapViewerScreen::toggleOutline() {
    m_outlineShown = !m_outlineShown;
    // Going back to the picture drops the search field's focus and resets the zoom.
    if (!m_outlineShown) {
        m_search->clearFocus();
        m_pictureView->resetZoom();
    }
    showState();
}

void MindMapViewerScreen::showState() {
    const bool outline = showsOutline();
    m_header->setTitle(text(outline ? "mindMap.outlineTitle" : "mindMap.title"));
    const bool zoomable = !outline && (m_kind == "svg" || m_kind == "png") && !m_bytes.isEmpty();
    for (IconButton* button : {m_zoomOut, m_zoomIn, m_resetZoom}) {
        button->setVisible(zoomable);
    }
    // The switch appears only when both a picture and an outline exist.
    m_switch->setVisible(pictureAvailable() && m_outlineRoot.has_value());
    m_switch->setGlyph(outline ? Icon::Image : Icon::List);
    m_switch->setLabel(text(outline ? "mindMap.switchToVisual" : "mindMap.switchToOutline"));
    if (outline) {
        showOutline();
    } else {
        showPicture();
    }
}

void MindMapViewerScreen::showPicture() {
    if (m_pictureLoading) {
        showLoading(text("mindMap.loading"));
    } else if (m_pictureErrorKey) {
        showError(text(*m_pictureErrorKey));
    } else if (m_kind == "pdf" && m_pdf) {
        if (m_pdf->status() == QPdfDocument::Status::Error) {
            // The detail line is the name of the QPdfDocument::Error value.
            showError(text("mindMap.error.loadingImage"),
                      QMetaEnum::fromType<QPdfDocument::Error>().valueToKey(
                          static_cast<int>(m_pdf->error())));
        } else {
            // The view is shown while the PDF is still loading too; the status connection reruns
            // this method.
            m_body->setCurrentWidget(m_pdfView);
        }
    } else if ((m_kind == "svg" || m_kind == "png") && !m_bytes.isEmpty()) {
        if (m_decoded) {
            m_body->setCurrentWidget(m_pictureView);
        } else {
            showError(text("mindMap.error.loadingImage"), m_decodeError);
        }
    } else {
        showError(text("mindMap.error.noSupportedFormat"));
    }
}

void MindMapViewerScreen::showOutline() {
    if (m_outlineLoading) {
        showLoading(text("mindMap.loadingOutline"));
    } else if (m_outlineError) {
        const auto& [key, fileName] = *m_outlineError;
        // A file name, when there is one, is passed into the text as an argument.
        showError(fileName.isEmpty() ? text(key) : text(key, fileName));
    } else if (!m_outlineRoot) {
        showError(text("mindMap.error.noGraphData"));
    } else {
        m_body->setCurrentWidget(m_outlinePage);
    }
}

void MindMapViewerScreen::showError(const QString& message, const QString& detail) {
    m_errorText->setText(message);
    m_errorDetail->setText(detail);
    // The detail line is hidden when it is empty or repeats the message.
    m_errorDetail->setVisible(!detail.isEmpty() && detail != message);
    m_body->setCurrentWidget(m_errorPage);
}

void MindMapViewerScreen::showLoading(const QString& message) {
    m_loadingText->setText(message);
    m_body->setCurrentWidget(m_loadingPage);
}

// The tree as the search text shows it.
void MindMapViewerScreen::rebuildTree() {
    auto* tree = new QWidget;
    tree->setObjectName("outlineTreeContent");
    auto* column = new QVBoxLayout(tree);
    column->setContentsMargins(0, 4, 0, 16);
    column->setSpacing(0);
    if (m_outlineRoot) {
        // When nothing matches, the tree holds only the stretch.
        if (const auto shown = searchOutline(*m_outlineRoot, m_searchText)) {
            // The search text is passed down so that matching tiles are marked and branches open.
            column->addWidget(new MindMapNodeTile(context().localisation, *shown, 0, m_searchText));
        }
    }
    column->addStretch();
    // The old tree goes with the call to setWidget.
    m_treeScroll->setWidget(tree);
}

}  // namespace trainer
