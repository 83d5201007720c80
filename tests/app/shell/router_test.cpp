/*
 * Exercises Router over a QStackedWidget host: route pattern matching, the page stack kept by go,
 * push, replace, pop and returnTo, and results handed back to the pusher. It also covers the pages
 * shown for unknown locations and for failing builders. Builders registered with addRoute receive
 * a RouteRequest holding the matched path parameters and the navigation's argument, and textOf
 * reads the shown page back. A copy-counting argument shows that pages share the router's stored
 * argument, and RouterFocusTest shows the host so it can check where keyboard focus lands as pages
 * open, close and are rebuilt.
 */
#include "app/shell/router.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/shell/route_arguments.h"
#include "app/shell/route_pattern.h"
#include "tests/support/log_capture.h"

namespace trainer {
namespace {

// Each call returns a new QLabel with no parent, which the router takes as the page.
QWidget* labelPage(const std::string& text) {
    return new QLabel(QString::fromStdString(text));
}

// Counts its copies, standing for a quiz with many questions, whose copies cost.
struct CopyCounted {
    // Only the copy constructor counts; moves leave the counter alone, so a count of zero proves
    // the argument was only ever moved.
    explicit CopyCounted(int* copies) : copies(copies) {}
    CopyCounted(const CopyCounted& other) : copies(other.copies) { ++*copies; }
    CopyCounted(CopyCounted&&) = default;
    // Copy assignment is deleted, so no copy can slip in through assignment either.
    CopyCounted& operator=(const CopyCounted&) = delete;
    int* copies;
};

// Reads plain label pages directly and the router's own message pages through their
// messagePageText label; any other page gives an empty string.
QString textOf(QWidget* page) {
    if (auto* label = qobject_cast<QLabel*>(page)) {
        return label->text();
    }
    if (auto* line = page->findChild<QLabel*>("messagePageText")) {
        return line->text();
    }
    return {};
}

class RouterTest : public ::testing::Test {
protected:
    RouterTest() : router(&host) {
        router.addRoute("/", [](const RouteRequest&) { return labelPage("home"); });
        router.addRoute("/a", [](const RouteRequest&) { return labelPage("a"); });
        router.addRoute("/b", [](const RouteRequest&) { return labelPage("b"); });
        // params.at throws if ":id" was not captured, and any_cast throws unless the argument is a
        // std::string, so a wrong request fails loudly.
        router.addRoute("/quiz/:id", [](const RouteRequest& request) {
            return labelPage("quiz " + request.params.at("id") + " " +
                             std::any_cast<std::string>(request.argument));
        });
        // A builder that fails, to check that the router catches the exception and shows its
        // failure page.
        router.addRoute("/broken", [](const RouteRequest&) -> QWidget* {
            throw std::runtime_error("builder failed");
        });
    }

    QStackedWidget host;
    Router router;
};

TEST(RoutePattern, MatchesFixedAndCapturedSegments) {
    struct Case {
        const char* pattern;
        const char* location;
        bool matches;
        const char* id;
    };
    // The last four cases show that the segment counts must match exactly and that a fixed segment
    // must equal the location's segment in full, not merely as a prefix.
    const Case cases[] = {
        {"/", "/", true, nullptr},
        {"/edit-quiz/:id", "/edit-quiz/12", true, "12"},
        {"/edit-quiz/:id", "/edit-quiz", false, nullptr},
        {"/edit-quiz/:id", "/edit-quiz/12/more", false, nullptr},
        {"/quiz/:id", "/quiz/8", true, "8"},
        {"/quiz-result", "/quiz-results", false, nullptr},
    };
    for (const Case& c : cases) {
        const auto params = matchRoute(c.pattern, c.location);
        EXPECT_EQ(params.has_value(), c.matches) << c.pattern << " " << c.location;
        if (params && c.id) {
            EXPECT_EQ(params->at("id"), c.id);
        }
    }
}

// go starts a stack of depth one, push adds an entry, replace swaps the top without changing the
// depth, and pop removes the top unless it is the root.
TEST_F(RouterTest, PushPopReplaceAndGoKeepTheStackRight) {
    router.go("/");
    router.push("/a");
    router.push("/b");
    EXPECT_EQ(router.depth(), 3u);
    EXPECT_EQ(textOf(router.currentPage()), "b");
    // The router's current page is also the host's visible widget.
    EXPECT_EQ(host.currentWidget(), router.currentPage());

    router.replace("/a");
    EXPECT_EQ(router.depth(), 3u);
    EXPECT_EQ(router.location(), "/a");

    // replace put /a in place of /b, so the first pop lands on the /a pushed earlier, at the same
    // location.
    EXPECT_TRUE(router.pop());
    EXPECT_EQ(router.location(), "/a");
    EXPECT_TRUE(router.pop());
    EXPECT_EQ(router.location(), "/");
    EXPECT_FALSE(router.pop()) << "nothing is popped at the root";
    EXPECT_EQ(router.depth(), 1u);

    // go clears the whole stack: the depth goes from 2 to 1.
    router.push("/a");
    router.go("/b");
    EXPECT_EQ(router.depth(), 1u);
    EXPECT_EQ(textOf(router.currentPage()), "b");
}

TEST_F(RouterTest, PathSegmentAndArgumentReachTheBuilder) {
    // "/quiz/8" matches "/quiz/:id" with id "8", and the builder joins it with the argument to
    // give "quiz 8 run".
    router.go("/quiz/8", std::string("run"));
    EXPECT_EQ(textOf(router.currentPage()), "quiz 8 run");
}

// Every move hands the page the navigation's own argument; the page keeps it without a copy, and
// it lives as long as the page holds it, after the router dropped its entry.
TEST_F(RouterTest, PagesShareTheArgumentOfEveryMoveWithoutCopyingIt) {
    std::shared_ptr<const CopyCounted> kept;
    router.addRoute("/kept", [&kept](const RouteRequest& request) {
        // sharedArgumentAs gives a shared pointer to the argument as the router's entry stores it,
        // which the address comparison in the loop checks.
        kept = sharedArgumentAs<CopyCounted>(request);
        return labelPage("kept");
    });
    int copies = 0;
    // Each move passes a temporary, so any copy made on the way from the call to the page shows in
    // the counter.
    const std::vector<std::pair<const char*, std::function<void()>>> moves{
        {"go", [&] { router.go("/kept", CopyCounted(&copies)); }},
        {"push", [&] { router.push("/kept", CopyCounted(&copies)); }},
        {"replace", [&] { router.replace("/kept", CopyCounted(&copies)); }},
        {"returnTo", [&] { router.returnTo("/kept", CopyCounted(&copies)); }},
    };
    // Puts a root below, so push and returnTo have a stack to work on.
    router.go("/");
    for (const auto& [name, move] : moves) {
        move();
        EXPECT_EQ(copies, 0) << name;
        EXPECT_EQ(kept.get(), std::any_cast<CopyCounted>(&router.currentArgument())) << name;
    }
    // Clears the stack, dropping the router's entry for /kept while kept still holds its argument.
    router.go("/");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->copies, &copies) << "the page's argument outlives the router's entry";
}

TEST_F(RouterTest, PageBuiltWithoutANavigationGetsItsOwnCopy) {
    std::shared_ptr<const std::string> kept;
    router.addRoute("/kept", [&kept](const RouteRequest& request) {
        kept = sharedArgumentAs<std::string>(request);
        return labelPage("kept");
    });
    const std::any argument = std::string("shown elsewhere");
    // buildPage makes a page outside the stack from the caller's own std::any, so the page gets a
    // copy at another address; nothing owns the page, so it is deleted here.
    delete router.buildPage("/kept", argument);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, "shown elsewhere");
    EXPECT_NE(kept.get(), std::any_cast<std::string>(&argument));
}

TEST_F(RouterTest, PopHandsTheResultToThePusher) {
    router.go("/");
    std::any received;
    // The third argument is called with the value given to pop when this pushed page closes.
    router.push("/a", {}, [&](const std::any& result) { received = result; });
    router.pop(std::string("saved"));
    EXPECT_EQ(std::any_cast<std::string>(received), "saved");
}

TEST_F(RouterTest, ReturnToSwapsTheNearestPageThereAndThoseAboveIt) {
    router.go("/");
    std::any received;
    // Stack traced: /, /a with the callback, /b, /a, /b; returnTo("/a") replaces the top /a and
    // the /b above it with a fresh /a, leaving /, /a, /b, /a at depth 4.
    router.push("/a", {}, [&](const std::any& result) { received = result; });
    router.push("/b");
    router.push("/a");
    router.push("/b");
    router.returnTo("/a");
    EXPECT_EQ(router.depth(), 4u) << "only the nearest /a and what stood above it go";
    EXPECT_EQ(textOf(router.currentPage()), "a");
    // The host holds one widget per stack entry, so the dropped pages left it as well.
    EXPECT_EQ(host.count(), 4);

    // The nearest /b is the third entry: it and the /a above it go, and a fresh /b stands at depth
    // 3.
    router.returnTo("/b");
    EXPECT_EQ(router.depth(), 3u);
    // No entry matches /quiz/3, so only the top /b is swapped for the new page.
    router.returnTo("/quiz/3", std::string("fresh"));
    EXPECT_EQ(router.depth(), 3u) << "no page there: the top page is swapped";
    EXPECT_EQ(textOf(router.currentPage()), "quiz 3 fresh");

    // The only /a left is the one pushed with the callback; its fresh page keeps that callback, so
    // the pop below still reaches received.
    router.returnTo("/a");
    EXPECT_EQ(router.depth(), 2u);
    router.pop(std::string("kept"));
    EXPECT_EQ(std::any_cast<std::string>(received), "kept") << "the pusher still hears back";
}

TEST_F(RouterTest, UnknownLocationShowsTheRoutersOwnPage) {
    // The capture starts before go so that the "No route" line is recorded.
    testing::LogCapture log;
    router.go("/login");
    EXPECT_EQ(textOf(router.currentPage()), "There is no page at /login.");
    EXPECT_TRUE(log.contains("No route for /login"));
}

TEST_F(RouterTest, ThrowingBuilderShowsTheFailurePageAndKeepsRunning) {
    testing::LogCapture log;
    router.go("/");
    // The failing route still takes its place on the stack, so the pop afterwards returns to home.
    router.push("/broken");
    EXPECT_EQ(router.depth(), 2u);
    EXPECT_EQ(textOf(router.currentPage()), "The page /broken could not be shown.");
    ASSERT_FALSE(log.records().empty());
    EXPECT_EQ(log.records().back().error, "builder failed");
    EXPECT_TRUE(router.pop());
    EXPECT_EQ(textOf(router.currentPage()), "home");
}

TEST_F(RouterTest, FailureOfAShownPageReplacesItWithTheFailurePage) {
    router.go("/");
    router.push("/a");
    // showFailure swaps the current page for the failure page but keeps its entry, so the depth
    // and location stay.
    router.showFailure("slot failed");
    EXPECT_EQ(router.depth(), 2u);
    EXPECT_EQ(router.location(), "/a");
    EXPECT_EQ(textOf(router.currentPage()), "The page /a could not be shown.");
}

// Pages of buttons named "<page> <n>", the page's focus placed on one of them when asked.
class RouterFocusTest : public ::testing::Test {
protected:
    // Every page has three buttons with object names "1" to "3" and texts "<route> <n>", so
    // focused() tells both the page and the button apart.
    RouterFocusTest() : router(&host) {
        for (const char* name : {"/", "/list", "/detail"}) {
            router.addRoute(name, [this, name](const RouteRequest&) { return buttonPage(name); });
        }
        // Its third button shows only once the page has loaded.
        router.addRoute("/loading", [this](const RouteRequest&) {
            QWidget* page = buttonPage("/loading");
            // While hidden it cannot take the focus, which the last test uses to check focus
            // handed to a control once it shows.
            button(page, 3)->hide();
            return page;
        });
        router.addRoute("/own-focus", [this](const RouteRequest&) {
            QWidget* page = buttonPage("/own-focus");
            // The page places its own focus before the router shows it, and the first test expects
            // that choice to stand.
            button(page, 2)->setFocus();
            return page;
        });
        // Shown so that setFocus and focusWidget act on a real window.
        host.show();
    }

    QWidget* buttonPage(const QString& name) {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        for (int n = 1; n <= 3; ++n) {
            auto* control = new QPushButton(name + " " + QString::number(n));
            control->setObjectName(QString::number(n));
            column->addWidget(control);
        }
        return page;
    }
    static QPushButton* button(QWidget* page, int n) {
        // findChild searches all descendants by object name, so the number alone picks the button.
        return page->findChild<QPushButton*>(QString::number(n));
    }
    // Reads the window's focus widget; a focused widget that is not a button, or no focus at all,
    // gives "(none)".
    QString focused() const {
        const QWidget* focus = host.window()->focusWidget();
        const auto* control = qobject_cast<const QPushButton*>(focus);
        return control != nullptr ? control->text() : QString("(none)");
    }

    QStackedWidget host;
    Router router;
};

TEST_F(RouterFocusTest, ANewPageTakesTheFocusOnItsFirstControlUnlessItPlacedItItself) {
    router.go("/");
    EXPECT_EQ(focused(), "/ 1");
    router.push("/list");
    EXPECT_EQ(focused(), "/list 1");
    router.replace("/own-focus");
    EXPECT_EQ(focused(), "/own-focus 2");
}

TEST_F(RouterFocusTest, AClosedPageGivesTheFocusBackToTheControlThatOpenedIt) {
    router.go("/");
    // The focus on the opening page is recorded at each push and handed back at each pop, one
    // level at a time.
    button(router.currentPage(), 3)->setFocus();
    router.push("/list");
    button(router.currentPage(), 2)->setFocus();
    router.push("/detail");
    router.pop();
    EXPECT_EQ(focused(), "/list 2");
    router.pop();
    EXPECT_EQ(focused(), "/ 3");
}

TEST_F(RouterFocusTest, AnOpenerThatIsGoneLeavesTheFocusOnTheFirstControl) {
    router.go("/");
    QWidget* home = router.currentPage();
    button(home, 3)->setFocus();
    router.push("/detail");
    // The opener is deleted while its page is covered, so pop must fall back to the first control.
    delete button(home, 3);
    router.pop();
    EXPECT_EQ(focused(), "/ 1");
}

TEST_F(RouterFocusTest, AFreshCopyOfThePageTakesTheFocusOnTheControlOfTheSameName) {
    router.go("/");
    button(router.currentPage(), 3)->setFocus();
    router.push("/detail");
    // returnTo builds a new "/" page, so the old button is gone; the focus goes to the new button
    // with the same object name "3".
    router.returnTo("/");
    EXPECT_EQ(focused(), "/ 3");
}

TEST_F(RouterFocusTest, AControlThatShowsLaterTakesTheFocusUnlessTheLearnerMovedIt) {
    // Both passes share one router; the go at the start of each pass clears the previous stack.
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved" : "not moved");
        router.go("/loading");
        QWidget* page = router.currentPage();
        // Shown and focused so that the push records button 3 as the control to give the focus
        // back to.
        button(page, 3)->show();
        button(page, 3)->setFocus();
        router.push("/detail");
        // The fresh /loading page hides button 3 again, so the focus waits on button 1 until it
        // shows.
        router.returnTo("/loading");
        page = router.currentPage();
        EXPECT_EQ(focused(), "/loading 1") << "while the control is hidden";
        if (moved) {
            // Moving the focus by hand is expected to cancel the pending hand-back, so showing
            // button 3 later leaves the focus on button 2.
            button(page, 2)->setFocus();
        }
        button(page, 3)->show();
        EXPECT_EQ(focused(), moved ? "/loading 2" : "/loading 3");
    }
}

}  // namespace
}  // namespace trainer
