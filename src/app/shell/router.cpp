/*
 * Keeps a table of pattern/builder routes and a stack of entries mirrored in the host
 * QStackedWidget. Each move (go, push, replace, returnTo) first wraps the argument in a shared
 * pointer and builds the new page, then removes entries, then pushes the new entry. pushEntry and
 * pop both end in showTop, which shows the top page, places its focus and emits locationChanged.
 * Entries own their argument, so pages built with sharedArgumentAs may keep it as long as they
 * live.
 */
#include "app/shell/router.h"

#include <QStackedWidget>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "app/shell/router_pages.h"
#include "domain/support/log.h"

namespace trainer {

Router::Router(QStackedWidget* host, QObject* parent) : QObject(parent), m_host(host) {}

Router::~Router() = default;

void Router::addRoute(std::string pattern, PageBuilder builder) {
    m_routes.push_back({std::move(pattern), std::move(builder)});
}

std::vector<std::string> Router::patterns() const {
    std::vector<std::string> patterns;
    for (const Route& route : m_routes) {
        patterns.push_back(route.pattern);
    }
    return patterns;
}

namespace {

// One heap copy per navigation; the entry and any page that shares the argument hold the same
// object.
std::shared_ptr<const std::any> kept(std::any argument) {
    return std::make_shared<const std::any>(std::move(argument));
}

}  // namespace

QWidget* Router::buildPage(const std::string& location, const std::any& argument) {
    return buildPage(location, argument, nullptr);
}

// Routes are tried in the order they were added, and the first matching pattern wins even if its
// builder throws. Any exception becomes the failure page, so a bad argument never leaves the event
// loop.
QWidget* Router::buildPage(const std::string& location, const std::any& argument,
                           std::shared_ptr<const std::any> shared) {
    for (const Route& route : m_routes) {
        auto params = matchRoute(route.pattern, location);
        if (!params) {
            continue;
        }
        std::string failure;
        try {
            return route.builder({location, std::move(*params), argument, shared});
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "unknown error";
        }
        log::debug("Router", "Could not build the page for " + location, failure);
        return routerFailurePage(*this, QString::fromStdString(location));
    }
    log::debug("Router", "No route for " + location);
    return unknownLocationPage(*this, QString::fromStdString(location));
}

// The page is built while the old stack still exists, and every entry is then removed, the root
// included.
void Router::go(const std::string& location, std::any argument) {
    auto shared = kept(std::move(argument));
    QWidget* page = buildPage(location, *shared, shared);
    while (!m_stack.empty()) {
        removeTop();
    }
    pushEntry({location, page, {}, std::move(shared)});
}

// coverTop runs after building, so the covered page's current focus is recorded and restored when
// this page is popped.
void Router::push(const std::string& location, std::any argument, PopHandler onPopped) {
    auto shared = kept(std::move(argument));
    QWidget* page = buildPage(location, *shared, shared);
    coverTop();
    pushEntry({location, page, std::move(onPopped), std::move(shared)});
}

// The new entry inherits the replaced entry's onPopped, so whoever pushed the old page still hears
// when its successor is popped.
void Router::replace(const std::string& location, std::any argument) {
    auto shared = kept(std::move(argument));
    QWidget* page = buildPage(location, *shared, shared);
    PopHandler onPopped;
    if (!m_stack.empty()) {
        onPopped = std::move(m_stack.back().onPopped);
        removeTop();
    }
    pushEntry({location, page, std::move(onPopped), std::move(shared)});
}

void Router::returnTo(const std::string& location, std::any argument) {
    const auto found = std::find_if(m_stack.rbegin(), m_stack.rend(),
                                    [&](const Entry& entry) { return entry.location == location; });
    if (found == m_stack.rend()) {
        replace(location, std::move(argument));
        return;
    }
    // A reverse iterator at index i has rend - it == i + 1. With 4 entries and the match at index
    // 1, below is 1, and the loop leaves 1 entry.
    const auto below = static_cast<std::size_t>(m_stack.rend() - found) - 1;
    auto shared = kept(std::move(argument));
    QWidget* page = buildPage(location, *shared, shared);
    PopHandler onPopped = std::move(m_stack[below].onPopped);
    // The fresh page takes the focus where the learner left the one it replaces.
    const QString focusName = m_stack[below].focusWhenShown.name;
    while (m_stack.size() > below) {
        removeTop();
    }
    pushEntry({location, page, std::move(onPopped), std::move(shared), {nullptr, focusName}});
}

// The handler runs after the revealed page is shown, so a navigation inside it acts on the current
// stack.
bool Router::pop(std::any result) {
    if (!canPop()) {
        return false;
    }
    PopHandler onPopped = std::move(m_stack.back().onPopped);
    removeTop();
    showTop();
    if (onPopped) {
        onPopped(result);
    }
    return true;
}

std::string Router::location() const {
    return m_stack.empty() ? std::string() : m_stack.back().location;
}

QWidget* Router::currentPage() const {
    return m_stack.empty() ? nullptr : m_stack.back().page;
}

// A static empty value gives callers a reference that stays valid when the stack is empty.
const std::any& Router::currentArgument() const {
    static const std::any none;
    return m_stack.empty() ? none : *m_stack.back().argument;
}

// The failure page joins the host before the failed page leaves, so the host never loses its
// current widget. The entry keeps its location, argument and onPopped.
void Router::showFailure(const std::string& message) {
    if (m_stack.empty()) {
        return;
    }
    Entry& top = m_stack.back();
    QWidget* failed = top.page;
    log::debug("Router", "The page for " + top.location + " failed", message);
    top.page = routerFailurePage(*this, QString::fromStdString(top.location));
    m_host->addWidget(top.page);
    m_host->removeWidget(failed);
    failed->deleteLater();
    showTop();
}

void Router::pushEntry(Entry entry) {
    // Taken before the page joins the window, which clears a focus chosen outside it.
    if (QWidget* chosen = entry.page->focusWidget()) {
        entry.focusWhenShown.control = chosen;
    }
    m_host->addWidget(entry.page);
    m_stack.push_back(std::move(entry));
    showTop();
}

// Precondition: the stack is not empty. Every caller checks this first or loops while it holds.
void Router::removeTop() {
    QWidget* page = m_stack.back().page;
    m_stack.pop_back();
    m_host->removeWidget(page);
    // The page may be the one whose button asked for the move: delete it once that event is done.
    page->deleteLater();
}

void Router::showTop() {
    if (m_stack.empty()) {
        return;
    }
    Entry& top = m_stack.back();
    m_host->setCurrentWidget(top.page);
    // The stored focus is used once and reset, so a later showing relies on whatever coverTop
    // records then.
    placeFocus(top.page, std::exchange(top.focusWhenShown, {}));
    emit locationChanged(QString::fromStdString(m_stack.back().location));
}

// Records which control holds the focus, so a later pop can give it back.
void Router::coverTop() {
    if (!m_stack.empty()) {
        m_stack.back().focusWhenShown = PageFocus::heldIn(m_stack.back().page);
    }
}

}  // namespace trainer
