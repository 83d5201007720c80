#pragma once

// The program around a screen benchmark, as the trainer starts it: a fresh documents folder, the
// installed assets, the shared state over the Qt event loop, English texts and the route table
// over a main window of the usual size, offscreen.

#include <QStackedWidget>
#include <chrono>
#include <functional>
#include <memory>

#include "app/shell/event_loop_executor.h"
#include "app/shell/localisation.h"
#include "app/shell/router.h"
#include "app/shell/screen_context.h"
#include "state/state_container.h"
#include "tests/support/temporary_documents.h"

namespace trainer::bench {

class ScreenSurroundings {
public:
    ScreenSurroundings();
    ~ScreenSurroundings();
    ScreenSurroundings(const ScreenSurroundings&) = delete;
    ScreenSurroundings& operator=(const ScreenSurroundings&) = delete;

    Router& router() { return m_router; }
    StateContainer& state() { return m_state; }
    QWidget& window() { return m_host; }
    QWidget* currentPage() const { return m_router.currentPage(); }
    template <class T>
    T* find(const char* objectName) const {
        return currentPage() ? currentPage()->findChild<T*>(objectName) : nullptr;
    }

    // Runs events until `done` holds; false when the time ran out first.
    bool runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::minutes(2));

private:
    testing::TemporaryDocuments m_documents;
    EventLoopExecutor m_executor;
    StateContainer m_state{m_executor};
    Localisation m_localisation;
    QStackedWidget m_host;
    Router m_router{&m_host};
    ScreenContext m_context;
};

}  // namespace trainer::bench
