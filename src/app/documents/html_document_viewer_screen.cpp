/*
 * Loads one HTML document from the assets once the constructor has returned, and shows a loading,
 * error or content state in a LoadingStack wrapped around a HelpBrowser. loadHtmlDocument reads
 * the text and records any failure in m_error, then calls applyStyle and showState in that order.
 * applyStyle sets the theme's style sheet and hands the browser the document again, with its boxes
 * rewritten as tables; it runs again on every palette change. showState depends only on m_loading
 * and m_error, so it can be rerun at any time to rebuild the localised error text.
 */
#include "app/documents/html_document_viewer_screen.h"

#include <QEvent>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/shell/app_theme.h"
#include "app/shell/link_opener.h"
#include "app/widgets/help_browser.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "domain/content/asset_folder.h"
#include "domain/content/asset_loader.h"
#include "domain/support/log.h"

namespace trainer {

// Each container colour is the surface blended toward primary or secondary, e.g. a quarter of
// secondary for header cells. The placeholders map as follows: %1 is the text colour, %2 the
// border colour, %3 the th background, %4 and %5 the definition box's background and left border,
// and %6 and %7 the exam-tip box's background and left border.
QString documentStyleSheet(const ThemeData& theme) {
    const ColorScheme& c = theme.colors;
    const QString text = c.onSurface.name();
    // The border colour is chosen only by isDark and is not taken from the scheme.
    const QString divider = theme.isDark ? "#3C3C3C" : "#E0E0E0";
    const QString secondaryContainer = AppTheme::blend(c.surface, c.secondary, 0.25).name();
    const QString surfaceVariant = AppTheme::blend(c.surface, c.primary, 0.10).name();
    const QString tertiaryContainer = AppTheme::blend(c.surface, c.secondary, 0.12).name();
    // The multi-argument arg fills %1 to %7 in a single pass, so a colour name that has been put
    // in is never scanned again for placeholders.
    return QStringLiteral(
               "body { font-size: 16px; line-height: 150%; color: %1; }"
               "h1 { font-size: 24px; font-weight: bold; margin-bottom: 16px; color: %1; }"
               "h2 { font-size: 20px; font-weight: bold; margin-top: 24px; margin-bottom: 12px;"
               " color: %1; }"
               "h3 { font-size: 18px; font-weight: bold; margin-top: 20px; margin-bottom: 10px;"
               " color: %1; }"
               "p { margin-bottom: 12px; }"
               "ul { margin-bottom: 12px; margin-left: -15px; padding-left: 20px; }"
               "li { margin-bottom: 4px; list-style-type: disc; }"
               "table { border: 1px solid %2; border-collapse: collapse; margin-bottom: 16px; }"
               "th { padding: 8px; background-color: %3; font-weight: bold;"
               " border: 1px solid %2; }"
               "td { padding: 8px; border: 1px solid %2; }"
               "table.definition, table.exam-tip { border-width: 0; margin-top: 10px;"
               " margin-bottom: 10px; }"
               "td.definition { background-color: %4; border-width: 0;"
               " border-left: 3px solid %5; padding: 10px; }"
               "td.exam-tip { background-color: %6; border-width: 0;"
               " border-left: 3px solid %7; padding: 10px; }"
               "strong { font-weight: bold; }")
        .arg(text, divider, secondaryContainer, surfaceVariant, c.primary.name(), tertiaryContainer,
             c.secondary.name());
}

// The lazy (.*?) stops at the first </div>, so a nested div would end the box early. Example: <div
// class="definition">A <b>term</b></div> becomes <table class="definition" width="100%"
// cellspacing="0"><tr><td class="definition">A <b>term</b></td></tr></table>. \1 gives the table
// and the cell the same class, so the sheet's table and td rules both apply. A div with other
// attributes, or with single quotes, does not match and stays as it is.
QString withDrawnBoxes(const QString& html) {
    // The boxes hold text and inline markup, never another block.
    static const QRegularExpression box(
        QStringLiteral(R"re(<div\s+class="(definition|exam-tip)"\s*>(.*?)</div>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    // The parameter is const, so replace works on a copy.
    QString drawn = html;
    return drawn.replace(box,
                         QStringLiteral("<table class=\"\\1\" width=\"100%\" cellspacing=\"0\">"
                                        "<tr><td class=\"\\1\">\\2</td></tr></table>"));
}

HtmlDocumentViewerScreen::HtmlDocumentViewerScreen(ScreenContext& context, QString title,
                                                   std::string documentPath, QWidget* parent)
    : Screen(context, parent),
      m_title(std::move(title)),
      m_documentPath(std::move(documentPath)),
      m_browser(new HelpBrowser) {
    setObjectName("htmlDocumentViewerScreen");
    m_browser->setObjectName("documentBrowser");
    // A clicked link is passed to openOutside with the context's link opener.
    connect(m_browser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& address) { openOutside(*this->context().links, address); });
    m_body = new LoadingStack(m_browser);
    m_body->setObjectName("documentBody");

    auto* layout = flatColumn(this);
    layout->addWidget(makeHeader({.title = m_title, .showBackButton = true}));
    layout->addWidget(m_body, 1);
    // Rerunning showState rebuilds the error message from m_error in the current language.
    translateWith([this] { showState(); });
    // The load is queued on the event loop, so it runs after construction has finished and not
    // inside the constructor.
    QTimer::singleShot(0, this, [this] { loadHtmlDocument(); });
}

void HtmlDocumentViewerScreen::loadHtmlDocument() {
    // The state is cleared first, so a stale error never survives a new load.
    m_loading = true;
    m_error.reset();
    try {
        // The path comes from a navigation: nothing outside the assets folder is read.
        if (!isAssetPath(m_documentPath)) {
            throw std::invalid_argument("Not an asset path");
        }
        const std::optional<std::string> html =
            AssetLoader::instance().loadAssetContent(m_documentPath);
        if (!html) {
            throw std::runtime_error("Could not load document content");
        }
        // m_html is set only on success; after a failure it stays empty and applyStyle does
        // nothing.
        m_html = QString::fromStdString(*html);
    } catch (const std::exception& error) {
        m_error = error.what();
        log::debug(
            "HtmlDocumentViewerScreen: Error loading document: Could not load document "
            "from \"" +
            m_documentPath + "\". Error: " + error.what());
    }
    m_loading = false;
    // The document is styled and in place before showState switches the stack to the content.
    applyStyle();
    showState();
}

void HtmlDocumentViewerScreen::showState() {
    if (m_loading) {
        m_body->showLoading();
    } else if (m_error) {
        m_body->showError(
            {{.text = text("documentViewer.errorLoading")},
             {.text = text("documentViewer.couldNotLoad", QString::fromStdString(m_documentPath),
                           exceptionText(*m_error)),
              .small = true}});
    } else {
        m_body->showContent();
    }
}

// The style sheet applies to text set after it, so the document is set again with it.
void HtmlDocumentViewerScreen::applyStyle() {
    // A palette change can arrive before the load has run, or after it failed; with no document
    // there is nothing to style.
    if (!m_html) {
        return;
    }
    m_browser->document()->setDefaultStyleSheet(documentStyleSheet(AppTheme::current()));
    // The default sheet applies only to text set after it, so the document is set again here.
    m_browser->showDocument(withDrawnBoxes(*m_html));
}

void HtmlDocumentViewerScreen::changeEvent(QEvent* event) {
    Screen::changeEvent(event);
    // A theme change arrives as a PaletteChange; the document is restyled in the new colours.
    if (event->type() == QEvent::PaletteChange) {
        applyStyle();
    }
}

}  // namespace trainer
