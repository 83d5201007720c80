#include "app/widgets/announcement.h"

#include <QLabel>
#include <QTimer>

#include "app/shell/accessible_roles.h"

namespace trainer {
namespace {

// The reader asks for the notification's text after it is gone from the screen: it stays this
// long before it is deleted.
constexpr int kKeptMilliseconds = 30'000;

}  // namespace

void announce(QWidget* context, const QString& text) {
    // A label of its own for each text: a reader that asks late still gets the text it was told.
    auto* notice = new QLabel(context->window());
    notice->setObjectName("announcement");
    readAsNotification(notice);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setGeometry(0, 0, 0, 0);
    notice->setText(text);
    notice->show();
    notice->hide();
    QTimer::singleShot(kKeptMilliseconds, notice, &QObject::deleteLater);
}

}  // namespace trainer
