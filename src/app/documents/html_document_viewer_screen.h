#pragma once

// A read-only HTML document from the assets, shown under a header with its title and styled by
// a sheet that follows the current theme. Nothing remote is loaded; a link leaves the program
// only for http, https and mailto.

#include <optional>
#include <string>

#include "app/shell/screen.h"

class QLabel;

namespace trainer {

class HelpBrowser;
class LoadingStack;
struct ThemeData;

// The style sheet of the shown documents in the theme's colours.
QString documentStyleSheet(const ThemeData& theme);

// The document with each definition and exam-tip box as a one-cell table of the same class: Qt's
// rich text draws a cell's left border and padding, but not a block's.
QString withDrawnBoxes(const QString& html);

class HtmlDocumentViewerScreen : public Screen {
    Q_OBJECT
public:
    HtmlDocumentViewerScreen(ScreenContext& context, QString title, std::string documentPath,
                             QWidget* parent = nullptr);

    HelpBrowser* browser() const { return m_browser; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void loadHtmlDocument();
    void showState();
    void applyStyle();

    QString m_title;
    std::string m_documentPath;
    std::optional<QString> m_html;
    std::optional<std::string> m_error;  // the cause
    bool m_loading = true;
    LoadingStack* m_body;
    HelpBrowser* m_browser;
};

}  // namespace trainer
