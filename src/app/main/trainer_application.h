#pragma once

// The Qt application object. No exception may cross the event loop: one that escapes an event
// handler is logged and the current page is replaced by the router's failure page.

#include <QApplication>

namespace trainer {

class TrainerApplication : public QApplication {
    Q_OBJECT
public:
    TrainerApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace trainer
