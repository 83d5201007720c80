// The mind-map viewer over the shipped quiz and over assets written by the test: the picture
// kinds and their order, zoom, the outline with its search and notes, the switch between them,
// the encrypted copies, the failed states and the reload when the language changes.

#include <gmock/gmock.h>

#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "app/documents/mind_map_node_tile.h"
#include "app/documents/mind_map_viewer_screen.h"
#include "app/documents/picture_view.h"
#include "app/shell/app_theme.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/search_field.h"
#include "domain/config/app_config.h"
#include "domain/config/data_folders.h"
#include "domain/content/encryption_utils.h"
#include "domain/support/base64.h"
#include "domain/support/file_reader.h"
#include "tests/app/documents/document_test_assets.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::ElementsAre;

// Tests open the mind-map viewer through the router, either for the shipped quiz or for a bare
// quiz whose files a TestAssets writes under the two prefixes below, and check what the screen
// shows. They cover which picture kind wins, how zoom scales, how the outline and its search
// behave, which plain files get encrypted copies, the error texts, and how a language change
// reloads. The fixture pushes the route, lets deferred work run with settle(), and then reads
// widgets by object name. Its helpers find tiles by label and decrypt copies with the key inputs
// taken from AppConfig.
const std::string kQuizData = "assets/data/quizzes/quiz_data/NetworkingEssentials-";
// The language and extension follow this prefix directly, as in kDocuments + "en.png". Under
// kQuizData a dash and the document name come between them, as in kQuizData + "en-mindmap.png".
const std::string kDocuments = "assets/documents/mindmap-";

// The tree is root Exam with branches Layers (Physical, Network) and Cables (Copper), plus one
// node with no TEXT. Network's note holds a line break with indentation inside one paragraph and a
// second paragraph, so the tests can check how whitespace is collapsed.
const std::string kOutline =
    "<map version=\"1.0.1\"><node TEXT=\"Exam\">"
    "<node TEXT=\"Layers\"><node TEXT=\"Physical\"/><node TEXT=\"Network\">"
    "<richcontent TYPE=\"NOTE\"><html><body><p>Routes\n   packets</p>\n<p>between links.</p>"
    "</body></html></richcontent></node></node>"
    "<node TEXT=\"Cables\"><node TEXT=\"Copper\"/></node>"
    "<node/>"
    "</node></map>";

// Only the id and name are set, so the viewer finds only the files a test writes, never the
// shipped quiz's.
Quiz networkingQuiz() {
    Quiz quiz;
    quiz.id = 8;
    quiz.name = "Networking Essentials";
    return quiz;
}

// Real PDF bytes from the install, written under other names by the tests.
std::string shippedPdf() {
    return testing::installedAsset(kQuizData + "en-cheat-sheet.pdf");
}

// A real PNG from the install, used wherever a test needs any valid picture.
std::string shippedPng() {
    return testing::installedAsset("assets/images/mindmap.png");
}

class MindMapViewerTest : public testing::ScreenFixture {
protected:
    // settle() lets the deferred load finish before the screen is read. The cast yields null if
    // the route did not land on a viewer, which the first test asserts against.
    MindMapViewerScreen* openViewer(const Quiz& quiz) {
        router.go("/mindmap-viewer", quiz);
        settle();
        return viewer();
    }
    MindMapViewerScreen* viewer() const {
        return qobject_cast<MindMapViewerScreen*>(currentPage());
    }
    IconButton* button(const char* name) const { return find<IconButton>(name); }
    QString title() const { return find<QLabel>("customAppBarTitle")->text(); }
    // A hidden error label counts as no error, so tests can expect an empty string on success.
    QString error() const {
        auto* label = find<QLabel>("mindMapError");
        return label->isVisible() ? label->text() : QString();
    }
    // Returns the first tile whose label matches, or null; the outline-case test uses null to mean
    // the label is absent.
    MindMapNodeTile* tile(const QString& label) const {
        for (auto* tile : currentPage()->findChildren<MindMapNodeTile*>()) {
            if (tile->label() == label) {
                return tile;
            }
        }
        return nullptr;
    }
    // The labels of the tiles that can be seen, depth first.
    QStringList visibleLabels() const {
        QStringList labels;
        for (auto* tile : currentPage()->findChildren<MindMapNodeTile*>()) {
            // Tiles under a closed branch are not visible, so this lists only what an open or
            // closed tree actually shows.
            if (tile->isVisible()) {
                labels << tile->label();
            }
        }
        return labels;
    }
    std::filesystem::path copyOf(const std::string& fileName) const {
        // The copy lives under the quiz data folder of the configured path, in "encrypted", with
        // ".enc" appended to the file name.
        return quizDataFolder(AppConfig::instance().path()) / "encrypted" / (fileName + ".enc");
    }
    std::string decryptCopy(const std::string& fileName) const {
        const ContentKeyInputs key = contentKeyInputs(AppConfig::instance());
        // Decrypts with the store id and product prefix, then undoes the Base64 step, giving back
        // the original bytes for a direct comparison.
        return base64Decode(EncryptionUtils::decrypt(readFileBytes(copyOf(fileName)), key.storeId,
                                                     key.productPrefix));
    }
};

TEST_F(MindMapViewerTest, ShippedDrawingIsShownWholeInProportionAndCopiedEncrypted) {
    MindMapViewerScreen* screen = openViewer(testing::shippedQuiz());
    ASSERT_NE(screen, nullptr);

    EXPECT_EQ(screen->pictureKind(), "svg");
    EXPECT_EQ(title(), "Mind map");
    PictureView* picture = screen->pictureView();
    ASSERT_TRUE(picture->isVisible());
    // The same scale on both axes, and the whole drawing inside the view.
    const QTransform shown = picture->transform();
    // Equal horizontal and vertical scale means the drawing is not stretched.
    EXPECT_DOUBLE_EQ(shown.m11(), shown.m22());
    // Maps the whole scene into viewport pixels to see where the drawing lands after the fit.
    const QRect drawn = picture->mapFromScene(picture->sceneRect()).boundingRect();
    // The two-pixel margin allows for rounding at the edges.
    EXPECT_TRUE(picture->viewport()->rect().adjusted(-2, -2, 2, 2).contains(drawn));
    // At least one side must fill the viewport, so the fit does not leave the drawing smaller than
    // it needs to be.
    EXPECT_TRUE(drawn.width() >= picture->viewport()->width() - 2 ||
                drawn.height() >= picture->viewport()->height() - 2);

    for (const char* name : {"zoomOutButton", "zoomInButton", "resetZoomButton", "outlineSwitch"}) {
        EXPECT_TRUE(button(name)->isVisible()) << name;
    }
    EXPECT_EQ(button("outlineSwitch")->toolTip(), "Show the outline");
    EXPECT_EQ(button("zoomInButton")->accessibleName(), "Zoom in");
    EXPECT_EQ(button("helpButton")->toolTip(), "Help on the mind map");
    // Both shipped files are plain: each is kept once more, encrypted, as Base64 of its bytes.
    for (const std::string name : {"mindmap.svg", "mindmap.mm"}) {
        EXPECT_EQ(decryptCopy("NetworkingEssentials-en-" + name),
                  testing::installedAsset(kQuizData + "en-" + name));
    }
    saveScreenshots("mind-map-picture");
}

TEST_F(MindMapViewerTest, ZoomButtonsScaleFromTheLargestFactorAndResetToTheFit) {
    openViewer(testing::shippedQuiz());
    PictureView* picture = viewer()->pictureView();

    // Each step in multiplies by 1.2: two clicks give 1.2 × 1.2 = 1.44 on both axes.
    click(button("zoomInButton"));
    click(button("zoomInButton"));
    EXPECT_NEAR(picture->zoom().m11(), 1.44, 1e-9);
    EXPECT_NEAR(picture->zoom().m22(), 1.44, 1e-9);
    // A step out multiplies by 0.8 rather than dividing by 1.2, giving 1.44 × 0.8 = 1.152, so one
    // in and one out do not cancel.
    click(button("zoomOutButton"));
    EXPECT_NEAR(picture->zoom().m11(), 1.152, 1e-9);
    click(button("resetZoomButton"));
    // Reset returns zoom() to identity, which is the fitted view.
    EXPECT_TRUE(picture->zoom().isIdentity());
}

TEST_F(MindMapViewerTest, SwitchShowsTheOutlineAndBackTheWholePicture) {
    openViewer(testing::shippedQuiz());
    // Zooming first lets the check after switching back show that the picture returns to its fit.
    click(button("zoomInButton"));

    click(button("outlineSwitch"));
    settle();
    EXPECT_TRUE(viewer()->showsOutline());
    EXPECT_EQ(title(), "Mind map outline");
    EXPECT_EQ(button("outlineSwitch")->toolTip(), "Show the picture");
    // The zoom controls belong only to the picture and are hidden in the outline.
    EXPECT_FALSE(button("zoomInButton")->isVisible());
    // The root starts closed; opened, it shows the nine topics.
    EXPECT_THAT(visibleLabels(), ElementsAre("Networking Essentials"));
    click(tile("Networking Essentials")->findChild<QToolButton*>("branchToggle"));
    settle();
    // Ten means the root plus its nine direct children; deeper levels stay closed.
    EXPECT_EQ(visibleLabels().size(), 10);
    saveScreenshots("mind-map-outline");

    // Focus is put on the search field so the check below proves that leaving the outline takes
    // focus away from the now hidden field.
    find<SearchField>("searchField")->setFocus();
    click(button("outlineSwitch"));
    settle();
    EXPECT_FALSE(viewer()->showsOutline());
    EXPECT_FALSE(find<SearchField>("searchField")->hasFocus());
    EXPECT_TRUE(viewer()->pictureView()->zoom().isIdentity());
    EXPECT_EQ(title(), "Mind map");
}

TEST_F(MindMapViewerTest, SearchKeepsThePathToEachMatchOpenAndMarksTheMatch) {
    const testing::TestAssets assets;
    // A picture is written too, because the switch appears only when both a picture and an outline
    // exist.
    assets.writePlain(kDocuments + "en.png", shippedPng());
    assets.writePlain(kDocuments + "en.mm", kOutline);
    openViewer(networkingQuiz());
    click(button("outlineSwitch"));

    // Only "Network" contains "net". Its path stays open, while Physical and Cables, which do not
    // match, are hidden.
    QTest::keyClicks(find<SearchField>("searchField"), "net");
    settle();

    EXPECT_THAT(visibleLabels(), ElementsAre("Exam", "Layers", "Network"));
    EXPECT_TRUE(tile("Layers")->isExpanded());
    // Layers is open only because it lies on the path to a match, not because it matches.
    EXPECT_FALSE(tile("Layers")->matchesItself());
    MindMapNodeTile* network = tile("Network");
    EXPECT_TRUE(network->matchesItself());
    auto* label = network->findChild<QLabel*>("nodeLabel");
    // The match is marked with a 15-pixel font and the primary text role.
    EXPECT_EQ(label->font().pixelSize(), 15);
    EXPECT_EQ(label->property(textRole::kProperty).toString(), textRole::primary);
    // The note reads as one line, and it is searched as one.
    EXPECT_EQ(network->findChild<QLabel*>("nodeNote")->text(), "Routes packets between links.");
    // Three backspaces remove "net". "packets between" crosses both the line break and the
    // paragraph break of the note, so it matches only because the note is searched as one
    // collapsed line.
    QTest::keyClicks(find<SearchField>("searchField"), "\b\b\bpackets between");
    settle();
    EXPECT_THAT(visibleLabels(), ElementsAre("Exam", "Layers", "Network"));

    // Triggering the clear action, rather than typing, also empties the text and closes the tree
    // back to its root.
    find<SearchField>("searchField")->clearAction()->trigger();
    settle();
    EXPECT_TRUE(find<SearchField>("searchField")->text().isEmpty());
    EXPECT_THAT(visibleLabels(), ElementsAre("Exam"));
    click(tile("Exam")->findChild<QToolButton*>("branchToggle"));
    // Opening Exam shows only its direct children, so Layers is closed again after the search. The
    // node without TEXT is shown as "(untitled)".
    EXPECT_THAT(visibleLabels(), ElementsAre("Exam", "Layers", "Cables", "(untitled)"));
}

// Which pictures exist, and which one the viewer shows.
struct PictureCase {
    // Also serves as the generated test name and as what PrintTo shows.
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;  // asset path, bytes
    // Expected pictureKind(): "pdf", "png" or "svg".
    QString kind;
    // Asset path the viewer must log as the one it tried to load.
    std::string shownPath;
};

// Makes gtest print the case name instead of dumping the file bytes.
void PrintTo(const PictureCase& pictureCase, std::ostream* out) {
    *out << pictureCase.name;
}

class MindMapPictureTest : public MindMapViewerTest,
                           public ::testing::WithParamInterface<PictureCase> {};

TEST_P(MindMapPictureTest, FirstPictureInCandidateOrderIsShown) {
    const testing::TestAssets assets;
    for (const auto& [path, bytes] : GetParam().files) {
        assets.writePlain(path, bytes);
    }
    const testing::LogCapture logs;
    MindMapViewerScreen* screen = openViewer(networkingQuiz());

    EXPECT_EQ(screen->pictureKind(), GetParam().kind);
    // The log line proves which candidate was read, not only which kind ended up shown.
    EXPECT_TRUE(logs.contains("Attempting to load visual asset: " + GetParam().shownPath));
    EXPECT_TRUE(error().isEmpty()) << error().toStdString();
    // A PDF has no zoom buttons; every other kind shows them.
    const bool zoomable = GetParam().kind != "pdf";
    EXPECT_EQ(button("zoomInButton")->isVisible(), zoomable);
    if (GetParam().kind == "pdf") {
        ASSERT_NE(screen->pdfDocument(), nullptr);
        EXPECT_EQ(screen->pdfDocument()->status(), QPdfDocument::Status::Ready);
        EXPECT_GE(screen->pdfDocument()->pageCount(), 1);
        EXPECT_TRUE(find<QWidget>("pdfView")->isVisible());
    } else {
        EXPECT_TRUE(screen->pictureView()->isVisible());
        EXPECT_FALSE(screen->pictureView()->sceneRect().isEmpty());
    }
    // No outline: no switch.
    EXPECT_FALSE(button("outlineSwitch")->isVisible());
}

// In the same folder the PDF beats the PNG. A PNG in the quiz folder beats a PDF in the documents
// folder, so folder order comes before kind order.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MindMapPictureTest,
    ::testing::Values(
        PictureCase{"Pdf", {{kDocuments + "en.pdf", shippedPdf()}}, "pdf", kDocuments + "en.pdf"},
        PictureCase{"Png", {{kDocuments + "en.png", shippedPng()}}, "png", kDocuments + "en.png"},
        PictureCase{"PdfBeforePngOfTheSamePlace",
                    {{kDocuments + "en.png", shippedPng()}, {kDocuments + "en.pdf", shippedPdf()}},
                    "pdf",
                    kDocuments + "en.pdf"},
        PictureCase{
            "PngOfTheQuizFolderBeforePdfOfTheDocumentsFolder",
            {{kQuizData + "en-mindmap.png", shippedPng()}, {kDocuments + "en.pdf", shippedPdf()}},
            "png",
            kQuizData + "en-mindmap.png"}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

TEST_F(MindMapViewerTest, PictureShippedOnlyEncryptedIsDecryptedWithoutACopy) {
    const testing::TestAssets assets;
    // Only an encrypted file exists for the picture, with no plain one beside it.
    assets.writeMindMapEncrypted(kDocuments + "en.png", shippedPng());

    EXPECT_EQ(openViewer(networkingQuiz())->pictureKind(), "png");
    EXPECT_TRUE(viewer()->pictureView()->isVisible());
    // Nothing was plain, so no encrypted copy is written; copies are made only of plain files.
    EXPECT_FALSE(std::filesystem::exists(copyOf("mindmap-en.png")));
}

TEST_F(MindMapViewerTest, PictureThatCannotBeDecodedSaysSo) {
    const testing::TestAssets assets;
    // The extension promises a PNG, but the bytes cannot be decoded as one.
    assets.writePlain(kDocuments + "en.png", "not a picture");

    openViewer(networkingQuiz());

    EXPECT_EQ(error(), "The picture of the mind map could not be shown.");
    // Besides the fixed headline, a non-empty detail line is shown.
    EXPECT_FALSE(find<QLabel>("mindMapErrorDetail")->text().isEmpty());
}

TEST_F(MindMapViewerTest, PdfPagesTurnOneWholePageAtATime) {
    const testing::TestAssets assets;
    assets.writePlain(
        kDocuments + "en.pdf",
        readFileBytes(testing::fixturePath("documents/TwoPagePictureOfAMindMap.pdf")));
    MindMapViewerScreen* screen = openViewer(networkingQuiz());
    ASSERT_NE(screen->pdfDocument(), nullptr);
    ASSERT_EQ(screen->pdfDocument()->pageCount(), 2);
    auto* view = find<QPdfView>("pdfView");
    ASSERT_TRUE(view->isVisible());
    // The page navigator's current page is zero-based.
    const auto page = [view] { return view->pageNavigator()->currentPage(); };
    // Sends a vertical wheel event at the viewport centre. A negative delta scrolls down, and 120
    // is one full notch.
    const auto wheel = [this, view](int delta) {
        const QPointF centre(view->viewport()->width() / 2.0, view->viewport()->height() / 2.0);
        QWheelEvent event(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
        settle();
    };

    EXPECT_EQ(page(), 0);
    wheel(-120);
    EXPECT_EQ(page(), 1) << "one notch down turns to the next page";
    // The new page is shown from its top rather than keeping the old scroll offset.
    EXPECT_EQ(view->verticalScrollBar()->value(), 0) << "shown from its top";
    wheel(-120);
    EXPECT_EQ(page(), 1) << "the last page stays";
    wheel(120);
    EXPECT_EQ(page(), 0);
    // Three deltas of 40 add up to one notch of 120, so together they turn exactly one page.
    for (int i = 0; i < 3; ++i) {
        wheel(-40);
    }
    EXPECT_EQ(page(), 1) << "a fine wheel turns once per notch";
    // Page Up goes back one page, just as the wheel does.
    QTest::keyClick(view, Qt::Key_PageUp);
    EXPECT_EQ(page(), 0);
    saveScreenshots("mindmap-pdf");
}

TEST_F(MindMapViewerTest, OutlineOnlyMapShowsItsOutlineWithoutTheSwitch) {
    const testing::TestAssets assets;
    assets.writePlain(kDocuments + "en.mm", kOutline);

    MindMapViewerScreen* screen = openViewer(networkingQuiz());

    EXPECT_TRUE(screen->showsOutline());
    EXPECT_EQ(title(), "Mind map outline");
    // With an outline and no picture, the outline is shown directly and there is nothing to switch
    // to.
    EXPECT_FALSE(button("outlineSwitch")->isVisible());
    EXPECT_THAT(visibleLabels(), ElementsAre("Exam"));
}

TEST_F(MindMapViewerTest, WithoutPictureOrOutlineTheNoPictureErrorShows) {
    const testing::TestAssets assets;
    openViewer(networkingQuiz());

    // Neither a picture nor an outline exists, so the screen shows its no-picture error and hides
    // every control.
    EXPECT_EQ(error(), "No picture of the mind map was found for this quiz.");
    EXPECT_FALSE(button("outlineSwitch")->isVisible());
    EXPECT_FALSE(button("zoomInButton")->isVisible());
}

// Outline files of a German interface and what the outline then shows.
struct OutlineCase {
    std::string name;
    std::string germanOutline;   // quiz folder, German; empty: none
    std::string englishOutline;  // quiz folder, English; empty: none
    QString shown;               // the root's label, or the error
};

void PrintTo(const OutlineCase& outlineCase, std::ostream* out) {
    *out << outlineCase.name;
}

class MindMapOutlineCasesTest : public MindMapViewerTest,
                                public ::testing::WithParamInterface<OutlineCase> {};

// Because the language is set to German, the German quiz-folder outline is tried before the
// English one.
TEST_P(MindMapOutlineCasesTest, FirstOutlineWithARootWinsElseTheLastErrorShows) {
    const testing::TestAssets assets;
    assets.writePlain(kDocuments + "en.png", shippedPng());
    if (!GetParam().germanOutline.empty()) {
        assets.writePlain(kQuizData + "de-mindmap.mm", GetParam().germanOutline);
    }
    if (!GetParam().englishOutline.empty()) {
        assets.writePlain(kQuizData + "en-mindmap.mm", GetParam().englishOutline);
    }
    setLanguage("de");
    MindMapViewerScreen* screen = openViewer(networkingQuiz());
    // outlineRoot() has a value only if some file yielded a root node, and only then is the switch
    // shown.
    const bool read = screen->outlineRoot().has_value();
    EXPECT_EQ(find<IconButton>("outlineSwitch")->isVisible(), read);

    // Called directly, since the switch is hidden whenever no root was read.
    screen->toggleOutline();
    settle();
    // With a root, the expected label must be a tile; without one, it must be the shown error
    // text.
    EXPECT_EQ(read ? tile(GetParam().shown) != nullptr : error() == GetParam().shown, true)
        << error().toStdString();
}

// The cases cover a German file without a root falling back to English, a German file that wins, a
// lone file without topics, two malformed files where the error names the last one, and no files
// at all. The errors are in German because the language is German.
INSTANTIATE_TEST_SUITE_P(
    Files, MindMapOutlineCasesTest,
    ::testing::Values(
        OutlineCase{"GermanWithoutRootFallsBackToEnglish", "<map version=\"1.0.1\"></map>",
                    kOutline, "Exam"},
        OutlineCase{"GermanBeforeEnglish",
                    "<map><node TEXT=\"Pr\xC3\xBC"
                    "fung\"/></map>",
                    kOutline, "Pr\u00fcfung"},
        OutlineCase{"OnlyFileWithoutRoot", "<map><other/></map>", "",
                    "Die Mindmap-Datei enth\u00e4lt keine Themen."},
        OutlineCase{"MalformedLastFileNamesItself", "<map><node TEXT=\"x\"></map>",
                    "<map><node TEXT=\"unclosed\">",
                    "Die Mindmap-Datei NetworkingEssentials-en-mindmap.mm konnte nicht gelesen "
                    "werden."},
        OutlineCase{"None", "", "",
                    "F\u00fcr dieses Quiz wurde keine Gliederung der Mindmap gefunden."}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

TEST_F(MindMapViewerTest, LanguageChangeDropsTheSupersededLoadAndReleasesThePdf) {
    const testing::TestAssets assets;
    assets.writePlain(kDocuments + "en.pdf", shippedPdf());
    assets.writePlain(kDocuments + "de.png", shippedPng());
    // The QPointer becomes null once the English PDF document is deleted.
    QPointer<QPdfDocument> englishPdf = openViewer(networkingQuiz())->pdfDocument();
    ASSERT_FALSE(englishPdf.isNull());

    const testing::LogCapture logs;
    setLanguage("de");
    // Switching language releases the old PDF document and loads the German PNG.
    EXPECT_TRUE(englishPdf.isNull());
    EXPECT_EQ(viewer()->pictureKind(), "png");
    EXPECT_EQ(viewer()->pdfDocument(), nullptr);

    // Changed again before the loads ran: only the newest language is read.
    localisation.setLanguage("en");
    localisation.setLanguage("de");
    settle();
    EXPECT_EQ(viewer()->pictureKind(), "png");
    // Counts log records naming the English PDF; there must be none, because only the newest
    // language was read.
    long englishReads =
        std::count_if(logs.records().begin(), logs.records().end(), [](const log::Record& record) {
            return record.message == "Attempting to load visual asset: " + kDocuments + "en.pdf";
        });
    EXPECT_EQ(englishReads, 0);
}

TEST_F(MindMapViewerTest, HelpOpensTheMindMapTopic) {
    openViewer(testing::shippedQuiz());

    click(button("helpButton"));
    settle();

    EXPECT_EQ(router.location(), "/help");
    // The help route receives the topic key "mind-map" as its argument.
    EXPECT_EQ(std::any_cast<std::string>(router.currentArgument()), "mind-map");
}

}  // namespace
}  // namespace trainer
