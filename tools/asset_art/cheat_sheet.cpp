/*
 * Typesets HTML as a portrait A4 PDF. A QTextDocument gets a fixed default font and style sheet,
 * and is laid out against the PDF writer at 300 dpi. Its page size is set to the writer's
 * printable area, which splits it into pages. Each page is then painted by shifting the painter up
 * by that page's offset and drawing only that page's slice.
 */
#include "cheat_sheet.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <stdexcept>

namespace trainer::art {
namespace {

const QString kStyle = QStringLiteral(
    "h1 { color: #2563EB; font-size: 16pt; margin-bottom: 2px; }"
    "h2 { color: #334155; font-size: 11pt; margin-top: 8px; margin-bottom: 3px; }"
    "p { margin-bottom: 4px; }"
    "table { border-collapse: collapse; margin-bottom: 6px; }"
    "th { background-color: #DBE7FD; font-weight: bold; }"
    ".lead { color: #475569; }");

}  // namespace

void writeCheatSheetPdf(const QString& html, const QString& path, const QString& title) {
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("asset_art"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(14, 10, 14, 10), QPageLayout::Millimeter));

    // Laid out for the writer itself, so point sizes and page breaks are those of the page.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.5);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(kStyle);
    document.setDocumentMargin(0);
    document.setHtml(html);
    // The printable area in device pixels: A4 at 300 dpi less the millimetre margins. Setting it
    // as the document's page size is what makes pageCount() and the page breaks follow the real
    // page.
    const QRectF page(QPointF(0, 0),
                      writer.pageLayout().paintRectPixels(writer.resolution()).size());
    document.setPageSize(page.size());

    QPainter painter;
    if (!painter.begin(&writer)) {
        throw std::runtime_error("Cannot write " + path.toStdString());
    }
    // For page n the painter moves up n page heights and only that page's rectangle of the
    // document is drawn, so each PDF page shows its own slice. The writer already has a first page
    // open, so newPage() is called only before the later ones.
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0) {
            writer.newPage();
        }
        painter.save();
        painter.translate(0, -page.height() * index);
        document.drawContents(&painter, page.translated(0, page.height() * index));
        painter.restore();
    }
    painter.end();
}

}  // namespace trainer::art
