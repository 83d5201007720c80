#pragma once

// The router's own pages: a header and one centred line of text. They serve an unknown location,
// a page that failed, and the routes whose argument cannot be used.

#include <QString>
#include <QWidget>

namespace trainer {

class Router;

class MessagePage : public QWidget {
    Q_OBJECT
public:
    MessagePage(Router& router, const QString& header, const QString& text,
                QWidget* parent = nullptr);
};

MessagePage* unknownLocationPage(Router& router, const QString& location);
MessagePage* routerFailurePage(Router& router, const QString& location);

}  // namespace trainer
