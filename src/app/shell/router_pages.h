#pragma once

// The router's own pages: a header and one centred line of text. They serve an unknown location,
// a page that failed, and the routes whose argument cannot be used.

#include <QString>
#include <QWidget>

namespace trainer {

class MessagePage : public QWidget {
    Q_OBJECT
public:
    MessagePage(const QString& header, const QString& text, QWidget* parent = nullptr);
};

MessagePage* unknownLocationPage(const QString& location);
MessagePage* routerFailurePage(const QString& location);

}  // namespace trainer
