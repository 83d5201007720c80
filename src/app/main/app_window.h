#pragma once

// The main window: the edition's title around the routed pages.

#include <QMainWindow>

class QStackedWidget;

namespace trainer {

class AppWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit AppWindow(QWidget* parent = nullptr);

    // Where the router shows its pages.
    QStackedWidget* pages() const { return m_pages; }

private:
    QStackedWidget* m_pages;
};

}  // namespace trainer
