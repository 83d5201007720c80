/*
 * Builds the main window with the configured app name as its title, a stacked widget for the pages
 * as its centre, and a starting size of 1000 by 760.
 */
#include "app/main/app_window.h"

#include <QStackedWidget>

#include "domain/config/app_config.h"

namespace trainer {

AppWindow::AppWindow(QWidget* parent) : QMainWindow(parent), m_pages(new QStackedWidget(this)) {
    setObjectName("appWindow");
    setWindowTitle(QString::fromStdString(AppConfig::instance().appName()));
    setCentralWidget(m_pages);
    resize(1000, 760);
}

}  // namespace trainer
