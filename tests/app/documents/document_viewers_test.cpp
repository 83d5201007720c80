// The HTML document viewer and the tabular list viewer over the shipped documents and over
// assets written by the test: rendering, search, the failed states, the shared list entry, and
// paths and links that must not leave the program's assets.

#include <gmock/gmock.h>

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>

#include "app/documents/dynamic_list_screen.h"
#include "app/documents/html_document_viewer_screen.h"
#include "app/shell/app_theme.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/card.h"
#include "app/widgets/help_browser.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/search_field.h"
#include "domain/config/app_config.h"
#include "domain/config/data_folders.h"
#include "tests/app/documents/document_test_assets.h"
#include "tests/app/support/error_pieces.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/log_capture.h"

namespace trainer {
namespace {

using ::testing::HasSubstr;

// The shipped quiz's data prefix; tests append a document's own suffix, such as
// "study-guide.html".
const std::string kQuizData = "assets/data/quizzes/quiz_data/NetworkingEssentials-en-";

class DocumentViewersTest : public testing::ScreenFixture {
protected:
    // `openHtml` uses `go`, which replaces the page, while `openList` uses `push`, so a list
    // opened over a viewer can be popped back off.
    HtmlDocumentViewerScreen* openHtml(const std::string& path) {
        router.go("/html-document-viewer",
                  RouteArguments{{"title", std::string("Guide")}, {"documentPath", path}});
        settle();
        return qobject_cast<HtmlDocumentViewerScreen*>(currentPage());
    }
    DynamicListScreen* openList(const std::string& path) {
        router.push("/dynamic-list",
                    RouteArguments{{"screenTitle", std::string("Ports")}, {"csvAssetPath", path}});
        settle();
        return qobject_cast<DynamicListScreen*>(currentPage());
    }
    QString errorText(const char* body) const { return find<LoadingStack>(body)->errorText(); }
    // Gathers the shown headline labels in page order, for comparing whole lists and checking
    // emptiness.
    std::vector<QString> headlines() const {
        std::vector<QString> shown;
        for (QLabel* label : currentPage()->findChildren<QLabel*>("entryHeadline")) {
            shown.push_back(label->text());
        }
        return shown;
    }
    // Clearing first and then typing key by key runs the field's change handling as a user's
    // typing would; `settle` lets the filter apply.
    void search(const QString& text) {
        auto* field = find<SearchField>("searchField");
        field->clear();
        QTest::keyClicks(field, text);
        settle();
    }
};

// Besides rendering the decrypted text, the test checks that no encrypted copy was written into
// the quiz data folder.
TEST_F(DocumentViewersTest, StudyGuideIsShownDecryptedWithoutWritingACopy) {
    HtmlDocumentViewerScreen* viewer = openHtml(kQuizData + "study-guide.html");
    ASSERT_NE(viewer, nullptr);

    EXPECT_EQ(find<QLabel>("customAppBarTitle")->text(), "Guide");
    EXPECT_FALSE(find<LoadingStack>("documentBody")->isLoading());
    EXPECT_THAT(viewer->browser()->toPlainText().toStdString(),
                HasSubstr("Worked example: 192.168.10.77/26"));
    EXPECT_FALSE(
        std::filesystem::exists(quizDataFolder(AppConfig::instance().path()) / "encrypted" /
                                "NetworkingEssentials-en-study-guide.html.enc"));
}

// A theme switch restyles the open document without losing its text. Light is applied again at the
// end, so later tests start from it.
TEST_F(DocumentViewersTest, StyleSheetFollowsTheTheme) {
    HtmlDocumentViewerScreen* viewer = openHtml(kQuizData + "study-guide.html");
    const QString light = viewer->browser()->document()->defaultStyleSheet();
    EXPECT_EQ(light, documentStyleSheet(AppTheme::lightTheme()));

    AppTheme::apply(*qApp, AppTheme::darkTheme());
    settle();
    EXPECT_EQ(viewer->browser()->document()->defaultStyleSheet(),
              documentStyleSheet(AppTheme::darkTheme()));
    EXPECT_NE(light, documentStyleSheet(AppTheme::darkTheme()));
    EXPECT_THAT(viewer->browser()->toPlainText().toStdString(), HasSubstr("The routine"));
    AppTheme::apply(*qApp, AppTheme::lightTheme());
}

// The format of the one cell of the box whose text begins so, as the rich-text engine holds it.
std::optional<QTextTableCellFormat> boxFormat(QTextDocument& document, const QString& start) {
    // Only direct children of the root frame are scanned, and only 1 × 1 tables count as boxes.
    // The cursor spans the cell from its first to its last position to read its text. The first
    // box whose text starts with `start` wins, and nullopt means none did.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table || table->rows() != 1 || table->columns() != 1) {
            continue;
        }
        const QTextTableCell cell = table->cellAt(0, 0);
        QTextCursor text = cell.firstCursorPosition();
        text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        if (text.selectedText().startsWith(start)) {
            return cell.format().toTableCellFormat();
        }
    }
    return std::nullopt;
}

TEST_F(DocumentViewersTest, DefinitionAndExamTipBoxesKeepTheirLeftBorderAndPadding) {
    HtmlDocumentViewerScreen* viewer = openHtml(kQuizData + "study-guide.html");
    QTextDocument& document = *viewer->browser()->document();
    const ColorScheme& colours = AppTheme::lightTheme().colors;
    // The definition box's edge takes the primary colour and the exam-tip box's edge the secondary
    // one; both keep a 3 px left border, no right border and 10 px padding.
    for (const auto& [start, edge] : {std::pair{QString("Block size:"), colours.primary},
                                      std::pair{QString("Exam tip:"), colours.secondary}}) {
        SCOPED_TRACE(start.toStdString());
        const std::optional<QTextTableCellFormat> box = boxFormat(document, start);
        ASSERT_TRUE(box.has_value()) << "a box the engine draws";
        EXPECT_EQ(box->leftBorder(), 3);
        EXPECT_EQ(box->leftBorderBrush().color(), edge);
        EXPECT_EQ(box->leftBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
        EXPECT_EQ(box->rightBorder(), 0);
        EXPECT_EQ(box->leftPadding(), 10);
        EXPECT_EQ(box->topPadding(), 10);
        EXPECT_NE(box->background().color(), colours.surface);
    }
    saveScreenshots("html-document-boxes");
}

// The message is split into two pieces. The lead keeps the default size, and the detail is set at
// 12 px with no colour of its own, so it keeps the surrounding error colour.
TEST_F(DocumentViewersTest, MissingDocumentShowsTheErrorWithItsPath) {
    openHtml("assets/documents/none-en.html");

    EXPECT_EQ(errorText("documentBody"),
              "The document could not be shown: Could not load document from "
              "\"assets/documents/none-en.html\". Error: Exception: Could not load document "
              "content");
    const auto* body = find<LoadingStack>("documentBody");
    const QTextCharFormat lead = testing::errorPieceFormat(*body, "could not be shown");
    const QTextCharFormat detail = testing::errorPieceFormat(*body, "Could not load document");
    ASSERT_TRUE(lead.isValid());
    ASSERT_TRUE(detail.isValid());
    EXPECT_FALSE(lead.hasProperty(QTextFormat::FontPixelSize));
    EXPECT_EQ(detail.font().pixelSize(), 12) << "the error itself in small type";
    EXPECT_FALSE(detail.hasProperty(QTextFormat::ForegroundBrush)) << "in the error colour";
}

// Each path points out of the assets folder and is refused before the loader runs, so no loader
// log appears. The list viewer, pushed over the document viewer, refuses the same path with its
// own wording.
TEST_F(DocumentViewersTest, PathsOutsideTheAssetsFolderAreRefusedUnread) {
    for (const std::string path :
         {"assets/../translations/en.json", "/etc/hostname", "../assets/x.html"}) {
        SCOPED_TRACE(path);
        const testing::LogCapture logs;
        openHtml(path);
        EXPECT_EQ(errorText("documentBody"),
                  "The document could not be shown: Could not load "
                  "document from \"" +
                      QString::fromStdString(path) + "\". Error: Exception: Not an asset path");
        EXPECT_FALSE(logs.contains("AssetLoader"));

        openList(path);
        EXPECT_THAT(errorText("listBody").toStdString(),
                    HasSubstr("(Exception: Failed to load or parse CSV file: Exception: Not an "
                              "asset path: " +
                              path + ")"));
    }
}

// Only the https link and the mailto address reach the link opener. File, script, relative and ftp
// addresses are dropped, no file is opened, a remote image is not loaded, and the route never
// changes.
TEST_F(DocumentViewersTest, LinksLeaveTheProgramOnlyForWebAndMail) {
    const testing::TestAssets assets;
    assets.writePlain("assets/documents/links-en.html",
                      "<p><a href=\"https://example.com/ports\">Port list</a></p>"
                      "<p><img src=\"https://example.com/track.png\"></p>");
    HtmlDocumentViewerScreen* viewer = openHtml("assets/documents/links-en.html");
    QTextBrowser* browser = viewer->browser();

    // A real click on the link text.
    QTextCursor cursor = browser->document()->find("Port list");
    ASSERT_FALSE(cursor.isNull());
    // Two characters into the found text puts the click point well inside the link rather than on
    // its edge.
    cursor.setPosition(cursor.selectionStart() + 2);
    const QPoint at = browser->cursorRect(cursor).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    settle();
    ASSERT_EQ(links->links.size(), 1u);
    EXPECT_EQ(links->links[0], QUrl("https://example.com/ports"));

    for (const char* address : {"mailto:desk@example.com", "file:///etc/passwd",
                                "javascript:alert(1)", "other-page.html", "ftp://example.com/x"}) {
        emit browser->anchorClicked(QUrl(address));
    }
    settle();
    ASSERT_EQ(links->links.size(), 2u);
    EXPECT_EQ(links->links[1], QUrl("mailto:desk@example.com"));
    EXPECT_TRUE(links->files.empty());
    // Nothing the page names is fetched.
    EXPECT_FALSE(
        browser->loadResource(QTextDocument::ImageResource, QUrl("https://example.com/track.png"))
            .isValid());
    EXPECT_EQ(router.location(), "/html-document-viewer");
}

// The search is case-blind and matches the headline or the description, so "TcP" keeps every entry
// where either contains "tcp", in fewer entries than the full list.
TEST_F(DocumentViewersTest, PortsListShowsEveryEntryAndSearchesHeadlinesAndDescriptions) {
    DynamicListScreen* list = openList(kQuizData + "well-known-ports.csv");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(find<QLabel>("customAppBarTitle")->text(), "Ports");
    const std::vector<QString> all = headlines();
    EXPECT_GE(all.size(), 15u);
    EXPECT_EQ(all.front(), "20, 21 \u2013 FTP");

    search("TcP");
    const auto descriptions = currentPage()->findChildren<QLabel*>("entryDescription");
    ASSERT_FALSE(descriptions.isEmpty());
    EXPECT_LT(descriptions.size(), static_cast<qsizetype>(all.size()));
    for (QLabel* description : descriptions) {
        EXPECT_TRUE(description->text().contains("tcp", Qt::CaseInsensitive) ||
                    description->parentWidget()
                        ->findChild<QLabel*>("entryHeadline")
                        ->text()
                        .contains("tcp", Qt::CaseInsensitive))
            << description->text().toStdString();
    }
    saveScreenshots("tabular-list-search");

    search("no such service");
    EXPECT_TRUE(headlines().empty());
    EXPECT_EQ(find<QLabel>("listMessage")->text(), "No entries match \u201cno such service\u201d.");
    EXPECT_TRUE(find<QLabel>("listMessage")->isVisible());

    find<SearchField>("searchField")->clearAction()->trigger();
    settle();
    EXPECT_EQ(headlines(), all);
    EXPECT_FALSE(find<QLabel>("listMessage")->isVisible());
}

// Pushed again without `settle`, the list is already there with an empty search. The loader's log
// line appears once, so the parsed list is kept for reuse.
TEST_F(DocumentViewersTest, ListIsReadOnceAndReopensAtOnceWithAnEmptySearch) {
    const testing::LogCapture logs;
    openList(kQuizData + "well-known-ports.csv");
    search("SSH");
    router.pop();
    settle();

    router.push("/dynamic-list",
                RouteArguments{{"screenTitle", std::string("Ports")},
                               {"csvAssetPath", kQuizData + "well-known-ports.csv"}});
    EXPECT_FALSE(find<LoadingStack>("listBody")->isLoading());
    EXPECT_TRUE(find<SearchField>("searchField")->text().isEmpty());
    EXPECT_GE(headlines().size(), 15u);
    long loads =
        std::count_if(logs.records().begin(), logs.records().end(), [](const log::Record& record) {
            return record.message.starts_with("csvListProvider: Loading CSV from path: ");
        });
    EXPECT_EQ(loads, 1);
}

// The header names "text" instead of "description". After the file is corrected, reopening still
// fails, because the failure is kept for the rest of the run.
TEST_F(DocumentViewersTest, BrokenListShowsItsErrorAndStaysFailedForTheRun) {
    const testing::TestAssets assets;
    assets.writePlain("assets/documents/bad-en.csv", "headline,text\nSSH,22\n");
    openList("assets/documents/bad-en.csv");

    EXPECT_EQ(errorText("listBody"),
              "The list could not be loaded\n\nThe file assets/documents/bad-en.csv could not "
              "be read, or it lacks a headline or description column.\n\n(Exception: Failed to "
              "load or parse CSV file: Exception: CSV must contain 'headline' and 'description' "
              "columns.)");
    testing::expectErrorPieces(*find<LoadingStack>("listBody"), "The list could not be loaded",
                               "The file assets/documents/bad-en.csv",
                               "(Exception: Failed to load");

    assets.writePlain("assets/documents/bad-en.csv", "headline,description\nSSH,22\n");
    router.pop();
    openList("assets/documents/bad-en.csv");
    EXPECT_FALSE(errorText("listBody").isEmpty());
}

// An empty file is not an error: the list shows no headlines and its empty message.
TEST_F(DocumentViewersTest, ListWithoutRowsSaysItIsEmpty) {
    const testing::TestAssets assets;
    assets.writePlain("assets/documents/empty-en.csv", "");
    openList("assets/documents/empty-en.csv");

    EXPECT_TRUE(headlines().empty());
    EXPECT_EQ(find<QLabel>("listMessage")->text(), "This list has no entries.");
}

}  // namespace
}  // namespace trainer
