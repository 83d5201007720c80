/*
 * Checks the error pages that route guards build when a navigation arrives without usable data:
 * each page's header, its message text and the single log line it writes. A fixture then registers
 * two document routes guarded with nonEmptyText and entryAs and drives them through Router::go. It
 * shows that an empty or absent path yields the error page, while a usable one reaches the screen.
 * The last test checks that argumentAs throws on an argument of another type.
 */
#include "app/shell/route_errors.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStackedWidget>
#include <memory>

#include "app/shell/route_arguments.h"
#include "app/shell/router.h"
#include "tests/support/log_capture.h"

namespace trainer {
namespace {

// Header and message as the page shows them; a field stays empty when the page lacks that label.
struct ShownPage {
    QString header;
    QString text;
};

// Finds the labels by object name, so it reads any page built from the shared message layout; a
// missing label gives an empty string rather than a null dereference.
ShownPage readPage(QWidget* page) {
    auto* header = page->findChild<QLabel*>("customAppBarTitle");
    auto* text = page->findChild<QLabel*>("messagePageText");
    return {header ? header->text() : QString(), text ? text->text() : QString()};
}

// An empty type inside the anonymous namespace, so the expected log line names it as "(anonymous
// namespace)::SomeRecord".
struct SomeRecord {};

TEST(RouteErrors, EachErrorPageHasItsHeaderTextAndLogLine) {
    struct Case {
        // Deferred so that each page is built inside the loop after its LogCapture has started,
        // and its log line is counted for that case alone.
        std::function<QWidget*()> build;
        QString header;
        QString text;
        std::string logLine;
    };
    QStackedWidget host;
    Router router(&host);
    const std::vector<Case> cases = {
        {[&] { return documentPathMissingPage(router, "/html-document-viewer", "documentPath"); },
         "Error", "Document path missing.",
         "Error navigating to /html-document-viewer: documentPath missing"},
        {[&] { return documentPathMissingPage(router, "/dynamic-list", "csvAssetPath"); }, "Error",
         "Document path missing.", "Error navigating to /dynamic-list: csvAssetPath missing"},
        {[&] { return glossaryPathMissingPage(router); }, "Error", "Glossary path missing.",
         "Error navigating to /flashcards: glossaryPath missing"},
        {[&] { return invalidStatisticsArgumentPage(router, std::string("x")); }, "Error",
         "Invalid navigation data.",
         "Error: Unexpected data type for /view_statistics: std::string"},
        {[&] { return invalidTrainingSettingsArgumentPage(router, SomeRecord{}); },
         "Navigation Error", "Could not load training settings. Invalid data provided.",
         "Error navigating to /training-settings: Expected QuizListItem but received "
         "(anonymous namespace)::SomeRecord"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case; exactly one record is expected, so a page that logs twice
        // or not at all fails.
        testing::LogCapture log;
        // The page is owned here and deleted at the end of each pass, since it was never put on
        // the host.
        std::unique_ptr<QWidget> page(c.build());
        const ShownPage shown = readPage(page.get());
        EXPECT_EQ(shown.header, c.header);
        EXPECT_EQ(shown.text, c.text);
        ASSERT_EQ(log.records().size(), 1u);
        EXPECT_EQ(log.records()[0].message, c.logLine);
    }
}

// A document route guarded as the route table guards it, over a stand-in screen.
class GuardedRoutes : public ::testing::Test {
protected:
    GuardedRoutes() : router(&host) {
        router.addRoute("/html-document-viewer", [this](const RouteRequest& request) -> QWidget* {
            const auto path = nonEmptyText(request.argument, "documentPath");
            if (!path) {
                return documentPathMissingPage(router, "/html-document-viewer", "documentPath");
            }
            // Without a title entry the label starts with "Error", which the second test checks.
            const auto title = entryAs<std::string>(request.argument, "title").value_or("Error");
            return new QLabel(QString::fromStdString(title + ":" + *path));
        });
        router.addRoute("/flashcards", [this](const RouteRequest& request) -> QWidget* {
            if (!nonEmptyText(request.argument, "glossaryPath")) {
                return glossaryPathMissingPage(router);
            }
            return new QLabel("cards");
        });
    }

    QStackedWidget host;
    Router router;
};

TEST_F(GuardedRoutes, EmptyOrMissingPathsShowTheErrorPage) {
    // An empty string counts as missing, just as the absent entry does in the /flashcards case
    // below.
    router.go("/html-document-viewer", RouteArguments{{"documentPath", std::string()}});
    EXPECT_EQ(readPage(router.currentPage()).text, "Document path missing.");
    EXPECT_EQ(readPage(router.currentPage()).header, "Error");

    router.go("/flashcards");
    EXPECT_EQ(readPage(router.currentPage()).text, "Glossary path missing.");
}

TEST_F(GuardedRoutes, UsableArgumentReachesTheScreenWithTheErrorTitleAsDefault) {
    router.go("/html-document-viewer", RouteArguments{{"documentPath", std::string("doc.html")}});
    auto* label = qobject_cast<QLabel*>(router.currentPage());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Error:doc.html");
}

TEST(RouteArguments, ArgumentOfTheWrongShapeIsAProgrammingError) {
    // The third field is the argument; holding an int, it reads back only as an int.
    const RouteRequest request{"/start-quiz", {}, 42};
    EXPECT_THROW(argumentAs<std::string>(request), std::invalid_argument);
    EXPECT_EQ(argumentAs<int>(request), 42);
}

}  // namespace
}  // namespace trainer
