// The help page: the document of the interface language or the English one, the load error for
// a topic without documents or outside the list, links that leave the program only for web and
// mail addresses, and the card that leads to the feedback form.

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <ostream>

#include "app/shell/app_theme.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/help_browser.h"
#include "app/widgets/loading_stack.h"
#include "state/quiz_manager_provider.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

// One paragraph per kind of address, whose visible labels clickLink searches for. The two img
// sources feed the resource test.
const char* const kLinksDocument = R"html(<html lang="en"><body><h1>Links</h1>
<p><a href="https://example.org/guide">web page</a></p>
<p><a href="http://example.org/plain">plain page</a></p>
<p><a href="mailto:help@example.org">mail us</a></p>
<p><a href="file:///etc/hosts">local file</a></p>
<p><a href="javascript:alert(1)">script link</a></p>
<p><a href="ftp://example.org/file">file server</a></p>
<p><a href="#links">same page</a></p>
<p><a href="">empty address</a></p>
<p><a href="dashboard-en.html">other document</a></p>
<p><img src="https://example.org/remote.png"/><img src="dashboard-en.html"/></p>
</body></html>)html";

class HelpScreenTest : public testing::ScreenFixture {
protected:
    // Replaces the installed assets by a folder of the test's own help documents.
    void useOwnAssets() {
        // Dashboard exists in both languages and statistics only in English. The leaderboard
        // document carries the links, and quiz-result has no file at all.
        assets.write("helptexts/dashboard-en.html", "<h1>Own dashboard</h1>");
        assets.write("helptexts/dashboard-de.html", "<h1>Eigene Übersicht</h1>");
        assets.write("helptexts/statistics-en.html", "<h1>English statistics only</h1>");
        assets.write("helptexts/leaderboard-en.html", kLinksDocument);
        // Files that a topic outside the list would name if it were read.
        assets.write("helptexts/secret-en.html", "<h1>Not a topic</h1>");
        assets.write("x-en.html", "<h1>Outside the help folder</h1>");
        // The page then reads help files from the temporary folder; each test calls this before
        // openHelp.
        state.provide(installedAssetsProvider, AssetFolder(assets.path()));
    }

    // Settling lets the document finish loading: right after navigation the body is still in its
    // loading state.
    void openHelp(const std::string& topic) {
        router.go("/help", topic);
        settle();
    }

    LoadingStack* body() const { return find<LoadingStack>("helpBody"); }
    HelpBrowser* browser() const { return find<HelpBrowser>("helpText"); }
    // Whitespace is collapsed so comparisons ignore line and paragraph breaks.
    QString shownText() const { return browser()->toPlainText().simplified(); }

    // Clicks the middle of the link text with the mouse, as a reader would.
    void clickLink(const QString& label) {
        // find selects the first match and returns a null cursor when the label is absent. A
        // selection of 10 to 18 puts the click at position 14, inside the link.
        QTextCursor found = browser()->document()->find(label);
        ASSERT_FALSE(found.isNull()) << label.toStdString();
        QTextCursor middle(browser()->document());
        middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
        // cursorRect is in viewport coordinates, which is why the click goes to the viewport.
        QTest::mouseClick(browser()->viewport(), Qt::LeftButton, {},
                          browser()->cursorRect(middle).center());
        settle();
    }

    testing::TemporaryFolder assets;
};

TEST_F(HelpScreenTest, ShowsTheShippedDocumentOfTheInterfaceLanguage) {
    router.go("/feedback");
    router.push("/help", std::string("dashboard"));
    // Checked before settle: the page appears first and fills its body afterwards.
    EXPECT_TRUE(body()->isLoading()) << "the document is read after the page is shown";
    settle();
    ASSERT_FALSE(body()->isLoading());
    ASSERT_FALSE(body()->showsError()) << body()->errorText().toStdString();
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "Help");
    EXPECT_TRUE(shownText().startsWith("The quiz dashboard")) << shownText().toStdString();
    EXPECT_EQ(find<QLabel>("needMoreHelpTitle")->text(), "Need more help?");
    saveScreenshots("help-dashboard-en");

    // The language changes while the page stays open, so the page must reload its document and
    // retranslate its labels.
    setLanguage("de");
    ASSERT_FALSE(body()->showsError());
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "Hilfe");
    EXPECT_TRUE(shownText().startsWith("Die Übersichtsseite des Quiz"))
        << shownText().toStdString();
    EXPECT_EQ(find<QPushButton>("feedbackButton")->text(), "Schreiben Sie uns");
    saveScreenshots("help-dashboard-de");
}

TEST_F(HelpScreenTest, GermanFallsBackToTheEnglishDocument) {
    useOwnAssets();
    setLanguage("de");
    openHelp("statistics");
    // No statistics-de.html exists, so the English file is shown instead.
    EXPECT_EQ(shownText(), "English statistics only");
    openHelp("dashboard");
    EXPECT_EQ(shownText(), "Eigene Übersicht");
}

struct RefusedTopic {
    const char* name;
    const char* topic;
    const char* language;
};

void PrintTo(const RefusedTopic& c, std::ostream* out) {
    *out << c.name;
}

class HelpScreenLoadError : public HelpScreenTest,
                            public ::testing::WithParamInterface<RefusedTopic> {};

// The log capture starts before the page opens so it sees the logged load error.
TEST_P(HelpScreenLoadError, ShowsTheErrorAndReadsNoFile) {
    useOwnAssets();
    setLanguage(GetParam().language);
    const testing::LogCapture log;
    openHelp(GetParam().topic);
    ASSERT_TRUE(body()->showsError());
    auto* error = body()->findChild<QLabel*>("loadError");
    EXPECT_EQ(error->text(), localisation.tr("help.loadError"));
    EXPECT_EQ(error->property(textRole::kProperty).toString(), textRole::error);
    EXPECT_TRUE(log.contains("Error loading help text: "));
    // Even where a file exists, as secret-en.html or x-en.html do, none of its text may reach the
    // browser.
    EXPECT_TRUE(browser()->toPlainText().isEmpty()) << "nothing of a file was shown";
}

// Covers a listed topic with no files, an unlisted topic whose file exists, a parent-folder step,
// and a path that begins with a listed topic.
INSTANTIATE_TEST_SUITE_P(
    TopicsWithoutADocument, HelpScreenLoadError,
    ::testing::Values(RefusedTopic{"knownTopicWithoutDocuments", "quiz-result", "en"},
                      RefusedTopic{"knownTopicWithoutDocumentsInGerman", "quiz-result", "de"},
                      RefusedTopic{"unknownTopicWhoseFileExists", "secret", "en"},
                      RefusedTopic{"unknownTopicInGerman", "secret", "de"},
                      RefusedTopic{"parentFolder", "../x", "en"},
                      RefusedTopic{"parentFolderInGerman", "../x", "de"},
                      RefusedTopic{"pathThroughAKnownTopic", "dashboard/../secret", "en"}),
    [](const ::testing::TestParamInfo<RefusedTopic>& info) { return info.param.name; });

// After the error, the card leads to the feedback page. Popping returns to the failed help page,
// and its back arrow reaches the earlier dashboard help with its text.
TEST_F(HelpScreenTest, CardAndBackArrowStillWorkAfterALoadError) {
    useOwnAssets();
    router.go("/help", std::string("dashboard"));
    router.push("/help", std::string("secret"));
    settle();
    ASSERT_TRUE(body()->showsError());
    click(find<QPushButton>("feedbackButton"));
    EXPECT_EQ(router.location(), "/feedback");
    router.pop();
    settle();
    click(find<QToolButton>("backButton"));
    settle();
    EXPECT_EQ(router.location(), "/help");
    EXPECT_EQ(shownText(), "Own dashboard");
}

// The glyph of an icon is drawn in one colour: that of its opaque pixels.
QColor glyphColour(const QIcon& icon) {
    const QImage image = icon.pixmap(18, 18).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() == 255) {
                return image.pixelColor(x, y);
            }
        }
    }
    return {};
}

// Qt hands a new application palette to the widgets in no fixed order. This hands it to the page
// before any widget inside it, the order in which a page that paints from its controls' palette
// at its own change paints the old colours.
class PageHearsFirst : public QObject {
public:
    // The filter is application-wide while the object lives, so scoping it keeps its effect to one
    // theme change.
    explicit PageHearsFirst(QWidget* page) : m_page(page) { qApp->installEventFilter(this); }
    ~PageHearsFirst() override { qApp->removeEventFilter(this); }

protected:
    // On the first palette change seen by any object other than the page, a copy is sent to the
    // page first. Returning false lets the original event go on, so the page hears it again later.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ApplicationPaletteChange || m_pageHasHeard) {
            return false;
        }
        m_pageHasHeard = true;
        if (watched != m_page) {
            QEvent first(QEvent::ApplicationPaletteChange);
            QCoreApplication::sendEvent(m_page, &first);
        }
        return false;
    }

private:
    QWidget* m_page;
    bool m_pageHasHeard = false;
};

TEST_F(HelpScreenTest, FeedbackIconFollowsTheThemeBothWays) {
    openHelp("dashboard");
    auto* button = find<QPushButton>("feedbackButton");
    // Dark, light, dark tests both directions of the change.
    for (const ThemeData* theme :
         {&AppTheme::darkTheme(), &AppTheme::lightTheme(), &AppTheme::darkTheme()}) {
        {
            const PageHearsFirst order(currentPage());
            AppTheme::apply(*qApp, *theme);
        }
        settle();
        // Comparing colour names (#rrggbb) ignores alpha and yields readable failures.
        EXPECT_EQ(glyphColour(button->icon()).name().toStdString(),
                  button->palette().color(QPalette::ButtonText).name().toStdString())
            << (theme->isDark ? "dark" : "light");
    }
    // Restores the light theme for the tests that follow.
    AppTheme::apply(*qApp, AppTheme::lightTheme());
}

TEST_F(HelpScreenTest, ArgumentThatIsNotATextShowsTheFailurePage) {
    // The argument is an int where the page takes a text.
    router.go("/help", 42);
    settle();
    EXPECT_EQ(currentPage()->objectName(), "messagePage");
}

TEST_F(HelpScreenTest, LoadsNoResourceTheDocumentNames) {
    useOwnAssets();
    openHelp("leaderboard");
    for (const QUrl& resource :
         {QUrl("https://example.org/remote.png"), QUrl("dashboard-en.html"),
          QUrl::fromLocalFile(QString::fromStdString(
              (assets.path() / "helptexts" / "dashboard-en.html").string()))}) {
        // Remote, relative and absolute local addresses must all give an invalid result, even the
        // local file that exists.
        EXPECT_FALSE(browser()->loadResource(QTextDocument::ImageResource, resource).isValid())
            << resource.toString().toStdString();
        EXPECT_FALSE(browser()->loadResource(QTextDocument::HtmlResource, resource).isValid());
    }
}

struct LinkCase {
    const char* name;
    const char* label;
    // A null value means the click must hand nothing to the opener.
    const char* opened;  // the address handed to the opener, or none
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

class HelpScreenLinks : public HelpScreenTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(HelpScreenLinks, OpenOutsideOnlyForWebAndMailAddressesAndNeverNavigate) {
    useOwnAssets();
    openHelp("leaderboard");
    const QString before = shownText();
    clickLink(GetParam().label);
    if (GetParam().opened != nullptr) {
        ASSERT_EQ(links->links.size(), 1u);
        EXPECT_EQ(links->links.front(), QUrl(GetParam().opened));
    } else {
        // gtest builds the message only on failure, when the list is non-empty, so front() has an
        // element there.
        EXPECT_TRUE(links->links.empty()) << links->links.front().toString().toStdString();
    }
    EXPECT_TRUE(links->files.empty());
    EXPECT_EQ(shownText(), before) << "the page itself never follows a link";
    // An empty source shows the browser never navigated to the clicked address.
    EXPECT_TRUE(browser()->source().isEmpty());
    EXPECT_EQ(router.location(), "/help");
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfAddress, HelpScreenLinks,
    ::testing::Values(LinkCase{"https", "web page", "https://example.org/guide"},
                      LinkCase{"http", "plain page", "http://example.org/plain"},
                      LinkCase{"mailto", "mail us", "mailto:help@example.org"},
                      LinkCase{"localFile", "local file", nullptr},
                      LinkCase{"script", "script link", nullptr},
                      LinkCase{"ftp", "file server", nullptr},
                      LinkCase{"fragment", "same page", nullptr},
                      LinkCase{"emptyAddress", "empty address", nullptr},
                      LinkCase{"relativeDocument", "other document", nullptr}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

}  // namespace
}  // namespace trainer
