#pragma once

// The navigation stack: a table of path patterns, each with the builder of its page, and the
// moves go, push, replace and pop. A page gets at most one argument value with the navigation.
// A builder that fails shows the router's error page instead of ending the program. The focus is
// always on a control of the page on top: a closed page gives it back to the control that opened
// it, and a new page that takes none gets it on its first control.

#include <QObject>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/page_focus.h"
#include "app/shell/route_pattern.h"

class QStackedWidget;
class QWidget;

namespace trainer {

// Lives for the builder's call only. The argument is the navigation's own, not a copy (a quiz
// with many questions costs much to copy); a page that keeps it shares it (sharedArgumentAs).
struct RouteRequest {
    std::string location;
    RouteParams params;
    const std::any& argument;
    // The argument as the router keeps it; none for a page built without a navigation.
    std::shared_ptr<const std::any> sharedArgument = nullptr;
};

using PageBuilder = std::function<QWidget*(const RouteRequest&)>;
// Called with the value a page hands back when it is popped (empty when none).
using PopHandler = std::function<void(const std::any&)>;

class Router : public QObject {
    Q_OBJECT
public:
    // Pages are shown in the host, which owns them while they are on the stack.
    explicit Router(QStackedWidget* host, QObject* parent = nullptr);
    ~Router() override;

    void addRoute(std::string pattern, PageBuilder builder);
    // The patterns of the table, in the order they were added.
    std::vector<std::string> patterns() const;

    // The stack becomes the target alone.
    void go(const std::string& location, std::any argument = {});
    void push(const std::string& location, std::any argument = {}, PopHandler onPopped = {});
    // The top page is swapped for the target.
    void replace(const std::string& location, std::any argument = {});
    // Back to the location with a fresh page: the nearest page at the location and every page
    // above it are swapped for the target; with no page at the location, as replace.
    void returnTo(const std::string& location, std::any argument = {});
    // Closes the top page; nothing happens at the root. Returns whether a page was closed.
    bool pop(std::any result = {});

    bool canPop() const { return m_stack.size() > 1; }
    std::size_t depth() const { return m_stack.size(); }
    std::string location() const;
    QWidget* currentPage() const;
    // The argument the top page was built with.
    const std::any& currentArgument() const;

    // Replaces the top page by the error page, for a screen that failed after it was built.
    void showFailure(const std::string& message);

    // The page that the location shows, built but not navigated to (for routes that show
    // another route's page).
    QWidget* buildPage(const std::string& location, const std::any& argument = {});

signals:
    void locationChanged(const QString& location);

private:
    struct Entry {
        std::string location;
        QWidget* page;
        PopHandler onPopped;
        std::shared_ptr<const std::any> argument;
        // Where the focus goes when the page is shown next: the control the page chose while it
        // was built, or the one that held the focus when another page covered it.
        PageFocus focusWhenShown{};
    };
    struct Route {
        std::string pattern;
        PageBuilder builder;
    };

    QWidget* buildPage(const std::string& location, const std::any& argument,
                       std::shared_ptr<const std::any> shared);
    void pushEntry(Entry entry);
    void removeTop();
    void showTop();
    void coverTop();

    QStackedWidget* m_host;
    std::vector<Route> m_routes;
    std::vector<Entry> m_stack;
};

}  // namespace trainer
