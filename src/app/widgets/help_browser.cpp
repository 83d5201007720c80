/*
 * Shows help HTML with fixed padding, but never follows a clicked link and never loads any
 * resource, so a document shows only its own text.
 */
#include "app/widgets/help_browser.h"

namespace trainer {

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(kPadding);
}

void HelpBrowser::showDocument(const QString& html) {
    setHtml(html);
    document()->setDocumentMargin(kPadding);
}

QVariant HelpBrowser::loadResource(int, const QUrl&) {
    return {};
}

}  // namespace trainer
