// The route entries of the supporting documents: what each builds from its argument, and the
// error pages of the viewers and the deck when their path is missing.

#include <gmock/gmock.h>

#include <QLabel>

#include "app/documents/supporting_documents_screen.h"
#include "app/shell/route_arguments.h"
#include "tests/app/documents/document_test_assets.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/log_capture.h"

namespace trainer {
namespace {

// A navigation and the page it should show.
struct RouteCase {
    // Used as the test's name through the lambda at the end of the instantiation and through
    // PrintTo, so each case needs its own name, and the name must be valid as a gtest name.
    std::string name;
    std::string location;
    // Held as std::any so that a case can pass a RouteArguments map, no argument at all (an empty
    // any), or a map whose entry has the wrong type, such as the csvAssetPath of 42.
    std::any argument;
    QString header;
    QString text;  // the error page's line; empty when the screen itself is shown
    // Must be among the lines that the LogCapture collects while the navigation runs.
    std::string logLine;
};

// Lets gtest print a failing case by its name instead of the raw bytes it prints for a struct it
// cannot format.
void PrintTo(const RouteCase& routeCase, std::ostream* out) {
    *out << routeCase.name;
}

class DocumentRouteErrorsTest : public testing::ScreenFixture,
                                public ::testing::WithParamInterface<RouteCase> {};

TEST_P(DocumentRouteErrorsTest, MissingPathShowsTheErrorPageAndLogsIt) {
    const RouteCase& routeCase = GetParam();
    // The capture is made before the navigation, so it catches the error that the route logs.
    const testing::LogCapture logs;

    router.go(routeCase.location, routeCase.argument);
    // Lets the route build and show its page before currentPage and find read the widgets.
    settle();

    // Every case lands on the same message page, and only the texts differ: the list logs
    // csvAssetPath missing, yet its page says "Document path missing."
    EXPECT_EQ(currentPage()->objectName(), "messagePage");
    EXPECT_EQ(find<QLabel>("customAppBarTitle")->text(), routeCase.header);
    EXPECT_EQ(find<QLabel>("messagePageText")->text(), routeCase.text);
    EXPECT_TRUE(logs.contains(routeCase.logLine));
}

// The cases cover an empty path string, no argument, and a path of another type; the last lambda
// names each generated test after RouteCase::name.
INSTANTIATE_TEST_SUITE_P(
    Routes, DocumentRouteErrorsTest,
    ::testing::Values(
        RouteCase{"HtmlViewerWithEmptyPath", "/html-document-viewer",
                  RouteArguments{{"title", std::string("Guide")}, {"documentPath", std::string()}},
                  "Error", "Document path missing.",
                  "Error navigating to /html-document-viewer: documentPath missing"},
        RouteCase{"HtmlViewerWithoutArgument",
                  "/html-document-viewer",
                  {},
                  "Error",
                  "Document path missing.",
                  "Error navigating to /html-document-viewer: documentPath missing"},
        RouteCase{"ListWithoutArgument",
                  "/dynamic-list",
                  {},
                  "Error",
                  "Document path missing.",
                  "Error navigating to /dynamic-list: csvAssetPath missing"},
        RouteCase{"ListWithPathOfAnotherType", "/dynamic-list",
                  RouteArguments{{"csvAssetPath", 42}}, "Error", "Document path missing.",
                  "Error navigating to /dynamic-list: csvAssetPath missing"},
        RouteCase{"DeckWithoutArgument",
                  "/flashcards",
                  {},
                  "Error",
                  "Glossary path missing.",
                  "Error navigating to /flashcards: glossaryPath missing"},
        RouteCase{"DeckWithEmptyPath", "/flashcards",
                  RouteArguments{{"glossaryPath", std::string()}}, "Error",
                  "Glossary path missing.",
                  "Error navigating to /flashcards: glossaryPath missing"}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return info.param.name; });

class DocumentRoutesTest : public testing::ScreenFixture {};

// A valid path without a "title" entry still opens the real screen rather than the message page,
// but its header then reads "Error".
TEST_F(DocumentRoutesTest, ViewersWithoutTitleAreTitledError) {
    router.go("/html-document-viewer",
              RouteArguments{{"documentPath", std::string("assets/documents/x-en.html")}});
    settle();
    EXPECT_EQ(currentPage()->objectName(), "htmlDocumentViewerScreen");
    EXPECT_EQ(find<QLabel>("customAppBarTitle")->text(), "Error");

    router.go("/dynamic-list",
              RouteArguments{{"csvAssetPath", std::string("assets/documents/x-en.csv")}});
    settle();
    EXPECT_EQ(currentPage()->objectName(), "dynamicListScreen");
    EXPECT_EQ(find<QLabel>("customAppBarTitle")->text(), "Error");
}

// The route takes either a RouteArguments map with the quiz under "quiz" or the bare Quiz as its
// argument, and each form must lead to the six documents of the shipped quiz.
TEST_F(DocumentRoutesTest, DocumentListTakesAMapWithTheQuizOrTheBareQuiz) {
    const Quiz quiz = testing::shippedQuiz();
    for (const std::any& argument : {std::any(RouteArguments{{"quiz", quiz}}), std::any(quiz)}) {
        router.go("/supporting-documents", argument);
        settle();
        auto* page = qobject_cast<SupportingDocumentsScreen*>(currentPage());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->documents().size(), 6u);
    }
}

// Each quiz route given a std::string instead of a Quiz must show the generic failure text, for
// example "The page /order-quiz could not be shown."
TEST_F(DocumentRoutesTest, QuizRoutesGivenSomethingElseShowTheFailurePage) {
    for (const char* location : {"/supporting-documents", "/order-quiz", "/start-order-quiz",
                                 "/mindmap-viewer", "/start-flashcards"}) {
        // Tags any failure inside the loop with the location it was checking.
        SCOPED_TRACE(location);
        router.go(location, std::string("not a quiz"));
        settle();
        EXPECT_EQ(find<QLabel>("messagePageText")->text(),
                  QString("The page ") + location + " could not be shown.");
    }
}

}  // namespace
}  // namespace trainer
