// The supporting-documents page over the shipped quiz and over assets written by the test: the
// cards in metadata order, found and unavailable documents, the route each display type opens,
// and external documents handed to the system as private local copies.

#include <gmock/gmock.h>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "app/documents/document_card.h"
#include "app/documents/external_document.h"
#include "app/documents/supporting_documents_screen.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/loading_stack.h"
#include "domain/content/asset_loader.h"
#include "domain/support/file_reader.h"
#include "tests/app/documents/document_test_assets.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/log_capture.h"

namespace trainer {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Tests open the supporting-documents page for the shipped quiz or for a quiz built from document
// details, and check the cards it lists. They cover card order and enabled state, descriptions and
// icons, the route each display type pushes with its argument, and how external documents reach
// the link opener. The fixture's links double records opened files and links, and it can be
// replaced by RefusingOpener. shownKeys() reads card keys from their object names in top-to-bottom
// order. A spinner shows while the lookup is pending, and settle() must run before any card
// exists.
const std::string kQuizData = "assets/data/quizzes/quiz_data/NetworkingEssentials-";

// The title is "Title of <name>". With no extension, the lookup has no file type to look for.
SupportingDocumentDetail document(std::string name, DocumentDisplayType type,
                                  std::optional<std::string> extension) {
    return {"Title of " + name, std::move(name), type, std::move(extension)};
}

// The map is passed through unchanged; the missing-documents test expects cards in exactly the
// order the entries are given here, not sorted by key.
Quiz quizWith(SupportingDocumentMap documents) {
    Quiz quiz;
    quiz.id = 8;
    quiz.name = "Networking Essentials";
    quiz.supportingDocuments = std::move(documents);
    return quiz;
}

// A link opener that the system refuses.
class RefusingOpener : public LinkOpener {
public:
    // Both refuse, so the page has to report that the system did not open the document.
    bool openLink(const QUrl&) override { return false; }
    bool openFile(const std::filesystem::path&) override { return false; }
};

class SupportingDocumentsTest : public testing::ScreenFixture {
protected:
    // The quiz is passed under the key "quiz"; the spinner test below passes a bare Quiz, and that
    // page lists its cards too.
    SupportingDocumentsScreen* openPage(const Quiz& quiz) {
        router.go("/supporting-documents", RouteArguments{{"quiz", quiz}});
        settle();
        return qobject_cast<SupportingDocumentsScreen*>(currentPage());
    }
    DocumentCard* card(const std::string& key) const {
        // Each card's object name is "documentCard-" followed by its document key.
        return find<DocumentCard>(("documentCard-" + key).c_str());
    }
    // The keys of the cards from top to bottom.
    std::vector<std::string> shownKeys() const {
        auto cards = currentPage()->findChildren<DocumentCard*>();
        // findChildren does not return widgets in layout order, so cards are sorted by their
        // vertical position in the window.
        std::sort(cards.begin(), cards.end(), [](QWidget* a, QWidget* b) {
            return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
        });
        std::vector<std::string> keys;
        for (DocumentCard* shown : cards) {
            // mid(13) drops the 13 characters of "documentCard-", leaving the key.
            keys.push_back(shown->objectName().mid(13).toStdString());
        }
        return keys;
    }
};

struct LanguageCase {
    QString language;
    std::vector<QString> titles;
};

void PrintTo(const LanguageCase& languageCase, std::ostream* out) {
    *out << languageCase.language.toStdString();
}

class ShippedDocumentsListTest : public SupportingDocumentsTest,
                                 public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ShippedDocumentsListTest, ListsEveryShippedDocumentFoundWithPictureAndDescription) {
    setLanguage(GetParam().language);
    SupportingDocumentsScreen* page = openPage(testing::shippedQuiz());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(find<QLabel>("customAppBarTitle")->text(),
              GetParam().language == "en" ? "Supporting documents" : "Begleitmaterial");

    EXPECT_THAT(shownKeys(), ElementsAre("flashcards", "ports", "studyguide", "cheatsheet",
                                         "mindmap", "bonusquestions"));
    std::vector<QString> titles;
    for (const std::string& key : shownKeys()) {
        SCOPED_TRACE(key);
        DocumentCard* shown = card(key);
        titles.push_back(shown->title());
        // Each shipped document is found, so every card is enabled, has a description and shows a
        // picture instead of a glyph icon.
        EXPECT_TRUE(shown->isEnabled());
        EXPECT_FALSE(shown->detailText().isEmpty());
        EXPECT_NE(shown->findChild<QLabel*>("documentPicture"), nullptr);
        EXPECT_EQ(shown->findChild<GlyphLabel*>("documentIcon"), nullptr);
    }
    EXPECT_THAT(titles, ElementsAreArray(GetParam().titles));
    for (const ProcessedDocumentInfo& info : page->documents()) {
        // Flashcard entries are skipped; every other document must resolve in the quiz folder as
        // <language>-<name>.
        if (info.detail.displayType != DocumentDisplayType::flashcards) {
            EXPECT_TRUE(info.path->starts_with(kQuizData + GetParam().language.toStdString() + "-" +
                                               info.detail.name))
                << *info.path;
        }
    }
    if (GetParam().language == "en") {
        saveScreenshots("supporting-documents");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ShippedDocumentsListTest,
    ::testing::Values(LanguageCase{"en",
                                   {"Glossary flashcards", "Well-known ports",
                                    "Subnetting step by step", "Cheat sheet (PDF)", "Mind map",
                                    "Bonus questions (coming later)"}},
                      LanguageCase{"de",
                                   {"Glossar-Lernkarten", "Wichtige Portnummern",
                                    "Subnetting Schritt f\u00fcr Schritt", "Spickzettel (PDF)",
                                    "Mindmap", "Bonusfragen (folgen später)"}}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
        return info.param.language == "en" ? std::string("English") : std::string("German");
    });

TEST_F(SupportingDocumentsTest, ShowsTheSpinnerUntilTheLookupHasRun) {
    router.go("/supporting-documents", testing::shippedQuiz());
    // Right after the push, before settle(), the lookup has not run and the body still shows its
    // spinner.
    ASSERT_TRUE(find<LoadingStack>("documentsBody")->isLoading());

    settle();

    EXPECT_FALSE(find<LoadingStack>("documentsBody")->isLoading());
    EXPECT_EQ(shownKeys().size(), 6u);
}

// A tap on each kind of document and where it leads.
struct OpenCase {
    std::string key;
    std::string location;
    // When empty, the pushed route must receive the quiz itself; otherwise it receives named
    // string entries.
    std::map<std::string, std::string> arguments;  // empty: the argument is the quiz
};

void PrintTo(const OpenCase& openCase, std::ostream* out) {
    *out << openCase.key;
}

class DocumentOpeningTest : public SupportingDocumentsTest,
                            public ::testing::WithParamInterface<OpenCase> {};

TEST_P(DocumentOpeningTest, TapPushesTheRouteOfItsDisplayTypeWithItsArgument) {
    const Quiz quiz = testing::shippedQuiz();
    openPage(quiz);
    const OpenCase& openCase = GetParam();

    click(card(openCase.key));
    settle();

    EXPECT_EQ(router.location(), openCase.location);
    // Depth 2 means the pushed page sits on top of the documents page.
    EXPECT_EQ(router.depth(), 2u);
    if (openCase.arguments.empty()) {
        const auto* passed = std::any_cast<Quiz>(&router.currentArgument());
        ASSERT_NE(passed, nullptr);
        EXPECT_EQ(passed->id, quiz.id);
    } else {
        for (const auto& [name, value] : openCase.arguments) {
            EXPECT_EQ(entryAs<std::string>(router.currentArgument(), name), value) << name;
        }
    }
    // Popping must return to the documents page.
    router.pop();
    settle();
    EXPECT_EQ(router.location(), "/supporting-documents");
}

// Lists open /dynamic-list with a title and CSV path, and web views open the HTML viewer with a
// title and document path. Flashcards, mind maps and bonus questions receive the quiz.
INSTANTIATE_TEST_SUITE_P(
    DisplayTypes, DocumentOpeningTest,
    ::testing::Values(OpenCase{"ports",
                               "/dynamic-list",
                               {{"screenTitle", "Well-known ports"},
                                {"csvAssetPath", kQuizData + "en-well-known-ports.csv"}}},
                      OpenCase{"studyguide",
                               "/html-document-viewer",
                               {{"title", "Subnetting step by step"},
                                {"documentPath", kQuizData + "en-study-guide.html"}}},
                      OpenCase{"flashcards", "/start-flashcards", {}},
                      OpenCase{"mindmap", "/mindmap-viewer", {}},
                      OpenCase{"bonusquestions", "/start-order-quiz", {}}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return info.param.key; });

TEST_F(SupportingDocumentsTest, ShippedPdfOpensAsAPrivateLocalCopyOfItsBytes) {
    openPage(testing::shippedQuiz());

    click(card("cheatsheet"));
    settle();

    // External documents push no route; they go to the system opener instead.
    EXPECT_EQ(router.location(), "/supporting-documents");
    ASSERT_EQ(links->files.size(), 1u);
    const std::filesystem::path opened = links->files[0];
    EXPECT_TRUE(opened.is_absolute());
    // The file handed over is a copy in the external-documents folder that keeps the asset's file
    // name.
    EXPECT_EQ(opened.parent_path(), externalDocumentsFolder());
    EXPECT_EQ(opened.filename(), "NetworkingEssentials-en-cheat-sheet.pdf");
    EXPECT_EQ(readFileBytes(opened), testing::installedAsset(kQuizData + "en-cheat-sheet.pdf"));
    const auto rights = std::filesystem::status(externalDocumentsFolder()).permissions();
    // The folder's permissions must be owner read, write and execute and nothing for anyone else.
    EXPECT_EQ(rights & std::filesystem::perms::all, std::filesystem::perms::owner_all);
    // No link is opened, only the file.
    EXPECT_TRUE(links->links.empty());
}

TEST_F(SupportingDocumentsTest, PdfThatShipsOnlyEncryptedReachesTheOpenerDecrypted) {
    const std::string pdf = testing::installedAsset(kQuizData + "en-cheat-sheet.pdf");
    const testing::TestAssets assets;
    // Only an encrypted copy exists; the lookup finds "sheet" with language "en" and extension
    // "pdf" as sheet-en.pdf.
    assets.writeEncryptedBytes("assets/documents/sheet-en.pdf", pdf);
    openPage(quizWith({{"cheatsheet", document("sheet", DocumentDisplayType::external, "pdf")}}));

    click(card("cheatsheet"));
    settle();

    ASSERT_EQ(links->files.size(), 1u);
    EXPECT_EQ(links->files[0].filename(), "sheet-en.pdf");
    // The opener receives the decrypted bytes, and no message is shown.
    EXPECT_EQ(readFileBytes(links->files[0]), pdf);
    EXPECT_TRUE(bottomMessages().isEmpty());
}

TEST_F(SupportingDocumentsTest, ExternalDocumentThatTheSystemDoesNotOpenSaysSo) {
    const testing::TestAssets assets;
    assets.writePlain("assets/documents/sheet-en.pdf", "%PDF-1.4 tiny");
    openPage(quizWith({{"cheatsheet", document("sheet", DocumentDisplayType::external, "pdf")}}));
    // The refusing opener is swapped in after the lookup, so the file is found and the refusal
    // alone causes the message.
    context.links = std::make_shared<RefusingOpener>();

    click(card("cheatsheet"));
    settle();

    // A refusal says "Could not open", unlike the missing-file case below, which says "Cannot
    // open".
    EXPECT_THAT(bottomMessages(),
                ElementsAre("Could not open document: assets/documents/sheet-en.pdf"));
    EXPECT_EQ(router.location(), "/supporting-documents");
}

TEST_F(SupportingDocumentsTest, ExternalDocumentGoneSinceTheLookupNeverReachesTheSystem) {
    const testing::TestAssets assets;
    assets.writePlain("assets/documents/sheet-en.pdf", "%PDF-1.4 tiny");
    openPage(quizWith({{"cheatsheet", document("sheet", DocumentDisplayType::external, "pdf")}}));
    // The file is removed after the lookup found it, so the card is still enabled when tapped.
    assets.remove("assets/documents/sheet-en.pdf");

    click(card("cheatsheet"));
    settle();

    EXPECT_THAT(bottomMessages(),
                ElementsAre("Cannot open document: assets/documents/sheet-en.pdf"));
    // The opener is never called for a file that no longer exists.
    EXPECT_TRUE(links->files.empty());
    EXPECT_EQ(router.location(), "/supporting-documents");
}

TEST_F(SupportingDocumentsTest, MissingDocumentsStayInMetadataOrderDisabledAndUnavailable) {
    const testing::TestAssets assets;
    assets.writeEncryptedText("assets/documents/ports-en.csv", "headline,description\n");
    assets.writePlain("assets/documents/guide-en.html", "<p>x</p>");
    // "missing" has no file, so it is unavailable. The studyguide entry has no extension, so it
    // finds nothing even though guide-en.html exists, while the cheatsheet entry with "html" finds
    // that file. Ports is found encrypted, and flashcards needs no file.
    openPage(quizWith({
        {"mindmap", document("missing", DocumentDisplayType::mindmap, "pdf")},
        {"ports", document("ports", DocumentDisplayType::list, "csv")},
        {"studyguide", document("guide", DocumentDisplayType::webview, std::nullopt)},
        {"cheatsheet", document("guide", DocumentDisplayType::webview, "html")},
        {"flashcards", document("glossary", DocumentDisplayType::flashcards, std::nullopt)},
    }));

    EXPECT_THAT(shownKeys(),
                ElementsAre("mindmap", "ports", "studyguide", "cheatsheet", "flashcards"));
    for (const char* key : {"mindmap", "studyguide"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(card(key)->isEnabled());
        EXPECT_EQ(card(key)->detailText(), "Unavailable");
    }
    for (const char* key : {"ports", "cheatsheet", "flashcards"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(card(key)->isEnabled());
        EXPECT_NE(card(key)->detailText(), "Unavailable");
    }
    // A disabled card does nothing, even when asked directly.
    auto* page = qobject_cast<SupportingDocumentsScreen*>(currentPage());
    // documents()[0] is the missing mind map; opening it directly must not push a route either.
    page->openDocument(page->documents()[0]);
    settle();
    EXPECT_EQ(router.depth(), 1u);

    click(card("flashcards"));
    settle();
    EXPECT_EQ(router.location(), "/start-flashcards");
}

TEST_F(SupportingDocumentsTest, WithoutPictureTheIconTellsTheKindAndAMissingDescriptionIsEmpty) {
    const testing::TestAssets assets;
    assets.writePlain("assets/documents/terms-en.csv", "headline,description\n");
    // A key that has no texts at all.
    localisation.setLookupObserver({});
    // The key "Flashcards" is matched regardless of case, while "unknownkey" has no texts, so its
    // icon comes from its list type.
    openPage(quizWith({
        {"Flashcards", document("terms", DocumentDisplayType::list, "csv")},
        {"unknownkey", document("terms", DocumentDisplayType::list, "csv")},
    }));
    auto* page = qobject_cast<SupportingDocumentsScreen*>(currentPage());

    EXPECT_NE(card("Flashcards")->findChild<GlyphLabel*>("documentIcon"), nullptr);
    EXPECT_EQ(card("Flashcards")->findChild<GlyphLabel*>("documentIcon")->text(),
              QString(QChar(static_cast<char16_t>(Icon::Style))));
    EXPECT_EQ(card("unknownkey")->findChild<GlyphLabel*>("documentIcon")->text(),
              QString(QChar(static_cast<char16_t>(Icon::List))));
    // A key without texts has an empty description, and its card's detail text is empty as well.
    EXPECT_EQ(page->documentDescription(page->documents()[1]), "");
    EXPECT_EQ(card("unknownkey")->detailText(), "");
    EXPECT_FALSE(page->documentDescription(page->documents()[0]).isEmpty());
}

TEST(DocumentIcon, FlashcardsKeyInAnyCaseGetsTheCardStackElseTheKindDecides) {
    // Only a key equal to "flashcards" in any case overrides the type. Otherwise each display type
    // maps to its own icon.
    const std::tuple<std::string, DocumentDisplayType, Icon> cases[] = {
        {"FLASHCARDS", DocumentDisplayType::mindmap, Icon::Style},
        {"x", DocumentDisplayType::list, Icon::List},
        {"x", DocumentDisplayType::webview, Icon::Web},
        {"x", DocumentDisplayType::external, Icon::PictureAsPdf},
        {"x", DocumentDisplayType::flashcards, Icon::Style},
        {"x", DocumentDisplayType::mindmap, Icon::Map},
        {"x", DocumentDisplayType::bonusQuestions, Icon::Sort},
    };
    for (const auto& [key, type, icon] : cases) {
        EXPECT_EQ(documentIcon(key, type), icon) << key << " " << toString(type);
    }
}

TEST_F(SupportingDocumentsTest, FailureWhileListingShowsItsErrorInPlaceOfTheList) {
    // Without an AssetLoader the lookup throws, and the exception text ends up inside the error
    // shown in place of the list.
    AssetLoader::setInstanceForTesting(nullptr);
    const testing::LogCapture logs;

    openPage(testing::shippedQuiz());

    EXPECT_EQ(find<LoadingStack>("documentsBody")->errorText(),
              "The documents could not be listed. Error: Exception: AssetLoader is not "
              "initialized");
    EXPECT_TRUE(shownKeys().empty());
    EXPECT_TRUE(logs.contains("Error loading supporting documents list"));
}

TEST_F(SupportingDocumentsTest, QuizWithoutDocumentsSaysNoneAreThere) {
    openPage(quizWith({}));

    EXPECT_EQ(find<QLabel>("noDocumentsText")->text(), "This quiz has no supporting documents.");
    EXPECT_TRUE(shownKeys().empty());
}

// The log capture starts after the first lookup; the change only retranslates cards and must not
// process the documents again.
TEST_F(SupportingDocumentsTest, LanguageChangeTranslatesTheCardsWithoutLookingAgain) {
    openPage(testing::shippedQuiz());
    const testing::LogCapture logs;

    setLanguage("de");

    EXPECT_EQ(card("ports")->title(), "Wichtige Portnummern");
    EXPECT_EQ(find<QLabel>("customAppBarTitle")->text(), "Begleitmaterial");
    EXPECT_FALSE(logs.contains("Processing documents for quiz"));
}

TEST_F(SupportingDocumentsTest, BonusQuestionsLeadToTheirPlaceholderAndBackTwice) {
    // The chain goes documents → start page → order quiz, and each back button returns one step.
    openPage(testing::shippedQuiz());

    click(card("bonusquestions"));
    settle();
    EXPECT_EQ(find<QLabel>("customAppBarTitle")->text(), "Bonus questions");
    EXPECT_FALSE(find<QLabel>("startOrderQuizDescription")->text().isEmpty());
    click(find<QPushButton>("startOrderQuizButton"));
    settle();
    EXPECT_EQ(router.location(), "/order-quiz");
    EXPECT_EQ(find<QLabel>("bonusQuestionsPlaceholder")->text(),
              "The bonus questions will come with a later version.");

    click(find<QToolButton>("backButton"));
    settle();
    EXPECT_EQ(router.location(), "/start-order-quiz");
    click(find<QToolButton>("backButton"));
    settle();
    EXPECT_EQ(router.location(), "/supporting-documents");
}

// The exercise is not there yet: the start page says so as its card does, in each language.
TEST_F(SupportingDocumentsTest, BonusQuestionsStartPageSaysWhatItsCardSays) {
    // Each language reopens the page so the card and the start page are compared in that language.
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        openPage(testing::shippedQuiz());
        const QString cardText = card("bonusquestions")->detailText();

        click(card("bonusquestions"));
        settle();
        EXPECT_EQ(find<QLabel>("startOrderQuizDescription")->text(), cardText);
    }
}

}  // namespace
}  // namespace trainer
