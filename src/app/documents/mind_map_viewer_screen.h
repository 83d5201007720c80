#pragma once

// A quiz's mind map as a picture (a PDF document, an SVG drawing or a PNG image) with zoom and
// pan, and as an outline read from its FreeMind file: an expandable, searchable tree with notes.
// Both are looked up under the name "mindmap" for the interface language, and load again when
// the language changes; a result for a language no longer shown is dropped.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "app/documents/mind_map_outline.h"
#include "app/shell/screen.h"
#include "domain/content/quiz.h"

class QBuffer;
class QLabel;
class QPdfDocument;
class QPdfView;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace trainer {

class IconButton;
class PictureView;
class SearchField;

class MindMapViewerScreen : public Screen {
    Q_OBJECT
public:
    MindMapViewerScreen(ScreenContext& context, Quiz quiz, QWidget* parent = nullptr);
    ~MindMapViewerScreen() override;

    // "pdf", "svg", "png", or empty while there is no picture.
    const QString& pictureKind() const { return m_kind; }
    QPdfDocument* pdfDocument() const { return m_pdf.get(); }
    PictureView* pictureView() const { return m_pictureView; }
    const std::optional<MindMapNode>& outlineRoot() const { return m_outlineRoot; }
    bool showsOutline() const;
    // The switch between picture and outline.
    void toggleOutline();

private:
    void startLoads();
    void loadVisualMindMap();
    bool showPictureBytes(const std::string& candidate, const QByteArray& bytes);
    void loadAndParseMmFile();
    void releasePdf();
    bool pictureAvailable() const;
    void showState();
    void showPicture();
    void showOutline();
    void showError(const QString& text, const QString& detail = {});
    void showLoading(const QString& text);
    void rebuildTree();
    void retranslate();

    Quiz m_quiz;
    QString m_language;
    // Counts the loads started; a result of an earlier count is dropped.
    int m_generation = 0;

    bool m_pictureLoading = true;
    std::optional<QString> m_pictureErrorKey;
    std::unique_ptr<QPdfDocument> m_pdf;
    std::unique_ptr<QBuffer> m_pdfBytes;
    QByteArray m_bytes;
    QString m_kind;
    QString m_decodeError;
    bool m_decoded = false;

    bool m_outlineShown = false;
    std::optional<MindMapNode> m_outlineRoot;
    bool m_outlineLoading = false;
    // The key of the outline error, with the file name for a parsing error.
    std::optional<std::pair<QString, QString>> m_outlineError;
    QString m_searchText;

    CustomAppBar* m_header;
    IconButton* m_zoomOut;
    IconButton* m_zoomIn;
    IconButton* m_resetZoom;
    IconButton* m_switch;
    IconButton* m_help;
    QStackedWidget* m_body;
    QWidget* m_loadingPage;
    QLabel* m_loadingText;
    QWidget* m_errorPage;
    QLabel* m_errorText;
    QLabel* m_errorDetail;
    QPdfView* m_pdfView;
    PictureView* m_pictureView;
    QWidget* m_outlinePage;
    SearchField* m_search;
    QScrollArea* m_treeScroll;
};

}  // namespace trainer
