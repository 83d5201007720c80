/*
 * Builds the router's fallback page: a header whose back button uses the given router, above one
 * centred, word-wrapped line. Two helpers fill it for an unknown location and for a page that
 * failed.
 */
#include "app/shell/router_pages.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/widgets/custom_app_bar.h"

namespace trainer {

MessagePage::MessagePage(Router& router, const QString& header, const QString& text,
                         QWidget* parent)
    : QWidget(parent) {
    setObjectName("messagePage");
    auto* layout = new QVBoxLayout(this);
    // Zero margins let the header span the page's full width.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new CustomAppBar({.title = header, .showBackButton = true, .router = &router}));
    auto* line = new QLabel(text);
    line->setObjectName("messagePageText");
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    // Stretch 1 gives the label all the remaining height, so AlignCenter centres the text
    // vertically as well.
    layout->addWidget(line, 1);
}

MessagePage* unknownLocationPage(Router& router, const QString& location) {
    return new MessagePage(router, "Page not found", "There is no page at " + location + ".");
}

// The location is shown as it was asked for.
MessagePage* routerFailurePage(Router& router, const QString& location) {
    return new MessagePage(router, "Error", "The page " + location + " could not be shown.");
}

}  // namespace trainer
