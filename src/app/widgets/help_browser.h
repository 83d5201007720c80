#pragma once

// The view of a help document: rich text that never navigates by itself and loads nothing, so a
// document cannot reach a file or the network. A clicked link is only reported (anchorClicked);
// the page decides what leaves the program.

#include <QTextBrowser>

namespace trainer {

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr int kPadding = 16;

    explicit HelpBrowser(QWidget* parent = nullptr);

    // Shows the document with its padding.
    void showDocument(const QString& html);

    // Every picture, style sheet or other resource a document names stays empty.
    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace trainer
