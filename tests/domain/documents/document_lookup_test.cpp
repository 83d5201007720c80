/*
 * Tests lookUpDocument and lookUpDocuments against a temporary assets folder read by a real
 * AssetLoader. Each test writes plain or encrypted assets, runs a lookup through the fixture's
 * existence callback, and then checks three things: the found flag and path, the ordered list of
 * paths the callback was asked about, and the lookup's own log messages. The recorded questions
 * fix the candidate order. The quiz folder comes before the generic folder, and the chosen
 * language comes before English in each. Every listed extension is tried at one place before the
 * next place, and the search stops at the first path that exists.
 */
#include "domain/documents/document_lookup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "domain/content/asset_loader.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::ElementsAre;
using testing::kTestKey;
using testing::LogCapture;
using testing::TemporaryFolder;

// Prefix of the first place tried, where file names also carry the sanitized quiz name.
const std::string kQuizData = "assets/data/quizzes/quiz_data/";
// Prefix of the generic place, where file names carry only the document name and language.
const std::string kDocuments = "assets/documents/";

// Builds a detail whose title is "Title of " plus the name, and whose extension list may be
// absent. The display type defaults to list, so only the flashcards tests change how a miss is
// reported.
SupportingDocumentDetail document(const std::string& name, std::optional<std::string> extension,
                                  DocumentDisplayType type = DocumentDisplayType::list) {
    return {"Title of " + name, name, type, std::move(extension)};
}

// A fixture assets folder read by the real loader; every path the lookup asks about is kept.
class DocumentLookupTest : public ::testing::Test {
protected:
    // Asset paths start with "assets/" and the loader's bundle folder stands for that prefix. For
    // example, "assets/documents/x-en.pdf" is written to "bundle/documents/x-en.pdf".
    void writeAsset(const std::string& assetPath, const std::string& content = "x") const {
        m_folder.write("bundle/" + assetPath.substr(std::string("assets/").size()), content);
    }
    // Writes only the ".enc" form, encrypted with the same test key the loader uses. This lets a
    // case check that a document stored solely encrypted is still found under its plain path.
    void writeEncryptedAsset(const std::string& assetPath) const {
        writeAsset(assetPath + ".enc",
                   EncryptionUtils::encrypt("secret", kTestKey.storeId, kTestKey.productPrefix));
    }
    // The quiz name is fixed to "Intro Exam", which appears as "IntroExam" in quiz-folder file
    // names. The default key "keyterms" is the one the expected log lines quote.
    ProcessedDocumentInfo lookUp(const std::string& language,
                                 const SupportingDocumentDetail& detail,
                                 const std::string& key = "keyterms") {
        return lookUpDocument("Intro Exam", language, key, detail, m_exists);
    }
    // The messages of the lookup's own log lines, without the loader's.
    std::vector<std::string> lookupLines() const {
        std::vector<std::string> lines;
        for (const log::Record& record : m_logs.records()) {
            // The loader also logs while answering, so only lines from this source are kept; that
            // keeps the expected message lists exact.
            if (record.source == "SupportingDocumentsScreen") {
                lines.push_back(record.message);
            }
        }
        return lines;
    }

    TemporaryFolder m_folder;
    LogCapture m_logs;
    // Members initialise in declaration order, so m_folder exists before the loader is given its
    // bundle and documents folders.
    AssetLoader m_loader{AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                         kTestKey};
    // Grows across every lookup in one test and is never cleared, so later checks see the
    // questions of all earlier lookups too.
    std::vector<std::string> m_asked;
    // Records each path before asking the loader. This is how the tests see the order of
    // candidates and whether the search stopped early.
    AssetExists m_exists = [this](std::string_view path) {
        m_asked.emplace_back(path);
        return m_loader.assetExists(path);
    };
};

// With no assets written, all four German and English candidates are asked. The log lists each
// candidate and ends with the miss, naming both the key and the document name.
TEST_F(DocumentLookupTest, GermanTriesQuizFolderThenGenericFolderGermanFirst) {
    const ProcessedDocumentInfo info = lookUp("de", document("key-terms", "csv"));

    EXPECT_FALSE(info.found);
    EXPECT_EQ(info.path, std::nullopt);
    EXPECT_THAT(m_asked,
                ElementsAre(kQuizData + "IntroExam-de-key-terms.csv",
                            kQuizData + "IntroExam-en-key-terms.csv",
                            kDocuments + "key-terms-de.csv", kDocuments + "key-terms-en.csv"));
    EXPECT_THAT(
        lookupLines(),
        ElementsAre("Trying extensions: csv",
                    "Checking path with extension: " + kQuizData + "IntroExam-de-key-terms.csv",
                    "Checking path with extension: " + kQuizData + "IntroExam-en-key-terms.csv",
                    "Checking path with extension: " + kDocuments + "key-terms-de.csv",
                    "Checking path with extension: " + kDocuments + "key-terms-en.csv",
                    "Could not find document \"keyterms\" (Name: key-terms)"));
}

// English is the chosen language and also the fallback, so each place is asked once, not twice.
TEST_F(DocumentLookupTest, EnglishTriesOnlyTheTwoEnglishPlaces) {
    lookUp("en", document("key-terms", "csv"));

    EXPECT_THAT(m_asked, ElementsAre(kQuizData + "IntroExam-en-key-terms.csv",
                                     kDocuments + "key-terms-en.csv"));
}

// Which assets exist, and what the lookup of one document then gives.
struct LookupCase {
    std::string name;
    std::string language;
    std::vector<std::string> plainAssets{};
    std::vector<std::string> encryptedAssets{};  // stored with ".enc" appended only
    std::string documentName;
    std::string extensions;
    std::string expectedPath;
};

// Lets gtest show a failing case by its name instead of its raw bytes.
void PrintTo(const LookupCase& lookupCase, std::ostream* out) {
    *out << lookupCase.name;
}

class DocumentLookupCases : public DocumentLookupTest,
                            public ::testing::WithParamInterface<LookupCase> {};

// The asset sets differ only by case. Because the last path asked equals the winner, the search
// stops at the first hit.
TEST_P(DocumentLookupCases, FirstExistingCandidateInOrderWins) {
    const LookupCase& lookupCase = GetParam();
    for (const std::string& asset : lookupCase.plainAssets) {
        writeAsset(asset);
    }
    for (const std::string& asset : lookupCase.encryptedAssets) {
        writeEncryptedAsset(asset);
    }

    const ProcessedDocumentInfo info =
        lookUp(lookupCase.language, document(lookupCase.documentName, lookupCase.extensions));

    EXPECT_TRUE(info.found);
    EXPECT_EQ(info.path, lookupCase.expectedPath);
    EXPECT_EQ(m_asked.back(), lookupCase.expectedPath);
    EXPECT_EQ(lookupLines().back(), "Found document \"keyterms\" at: " + lookupCase.expectedPath);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentLookupCases,
    ::testing::Values(LookupCase{.name = "GermanBeforeEnglishInTheQuizFolder",
                                 .language = "de",
                                 .plainAssets = {kQuizData + "IntroExam-en-key-terms.csv"},
                                 .encryptedAssets = {kQuizData + "IntroExam-de-key-terms.csv"},
                                 .documentName = "key-terms",
                                 .extensions = "csv",
                                 .expectedPath = kQuizData + "IntroExam-de-key-terms.csv"},
                      LookupCase{.name = "GenericEnglishWhenNothingElseExists",
                                 .language = "de",
                                 .plainAssets = {kDocuments + "x-en.pdf"},
                                 .documentName = "x",
                                 .extensions = "pdf",
                                 .expectedPath = kDocuments + "x-en.pdf"},
                      LookupCase{.name = "QuizFolderBeforeGenericFolder",
                                 .language = "de",
                                 .plainAssets = {kDocuments + "x-de.pdf",
                                                 kQuizData + "IntroExam-en-x.pdf"},
                                 .documentName = "x",
                                 .extensions = "pdf",
                                 .expectedPath = kQuizData + "IntroExam-en-x.pdf"},
                      LookupCase{.name = "EveryExtensionOfAPlaceBeforeTheNextPlace",
                                 .language = "de",
                                 .plainAssets = {kQuizData + "IntroExam-de-x.png",
                                                 kQuizData + "IntroExam-en-x.pdf"},
                                 .documentName = "x",
                                 .extensions = "pdf, png",
                                 .expectedPath = kQuizData + "IntroExam-de-x.png"},
                      LookupCase{.name = "EncryptedOnlyGivesThePathWithoutEnc",
                                 .language = "en",
                                 .encryptedAssets = {kDocuments + "x-en.html"},
                                 .documentName = "x",
                                 .extensions = "html",
                                 .expectedPath = kDocuments + "x-en.html"},
                      LookupCase{.name = "EmptyPieceIsTriedAsEmptyExtension",
                                 .language = "en",
                                 .plainAssets = {kQuizData + "IntroExam-en-x."},
                                 .documentName = "x",
                                 .extensions = "pdf,",
                                 .expectedPath = kQuizData + "IntroExam-en-x."}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

// " pdf , ,png" splits into "pdf", "" and "png" after trimming, and they are logged joined by ",
// ". The empty piece produces names ending in a bare dot at both places.
TEST_F(DocumentLookupTest, ExtensionPiecesAreTrimmedAndLogged) {
    lookUp("en", document("x", " pdf , ,png"));

    EXPECT_EQ(lookupLines().front(), "Trying extensions: pdf, , png");
    EXPECT_THAT(m_asked,
                ElementsAre(kQuizData + "IntroExam-en-x.pdf", kQuizData + "IntroExam-en-x.",
                            kQuizData + "IntroExam-en-x.png", kDocuments + "x-en.pdf",
                            kDocuments + "x-en.", kDocuments + "x-en.png"));
}

// Without an extension list nothing is asked, even though a matching csv exists. A flashcards
// document still counts as found, with no path, which the log prints as "null".
TEST_F(DocumentLookupTest, DocumentWithoutExtensionListIsNotFoundUnlessFlashcards) {
    writeAsset(kQuizData + "IntroExam-en-x.csv");

    const ProcessedDocumentInfo list = lookUp("en", document("x", std::nullopt), "list");
    EXPECT_FALSE(list.found);
    EXPECT_EQ(list.path, std::nullopt);
    EXPECT_TRUE(m_asked.empty());

    const ProcessedDocumentInfo cards = lookUp(
        "en", document("missing", std::nullopt, DocumentDisplayType::flashcards), "Flashcards");
    EXPECT_TRUE(cards.found);
    EXPECT_EQ(cards.path, std::nullopt);
    EXPECT_TRUE(m_asked.empty());
    EXPECT_THAT(lookupLines(), ElementsAre("Could not find document \"list\" (Name: x)",
                                           "Found flashcards document with identifier: Flashcards",
                                           "Found document \"Flashcards\" at: null"));
}

// In German the flashcards document falls back to the English quiz-folder file. A flashcards
// document with no file is still reported as found.
TEST_F(DocumentLookupTest, FlashcardsKeepTheirFoundPathAndCountAsFoundWithoutOne) {
    writeAsset(kQuizData + "IntroExam-en-glossary.csv");

    const ProcessedDocumentInfo present =
        lookUp("de", document("glossary", "csv", DocumentDisplayType::flashcards));
    const ProcessedDocumentInfo absent =
        lookUp("de", document("other", "csv", DocumentDisplayType::flashcards));

    EXPECT_TRUE(present.found);
    EXPECT_EQ(present.path, kQuizData + "IntroExam-en-glossary.csv");
    EXPECT_TRUE(absent.found);
    EXPECT_EQ(absent.path, std::nullopt);
}

// "sub/x-en.pdf" is written so that a lookup that skipped the name guard would find it. The "not
// found" results and the empty m_asked show the guard rejects each name before any question is
// asked.
TEST_F(DocumentLookupTest, NamesThatWouldLeaveTheFolderAreNeverAsked) {
    writeAsset(kDocuments + "sub/x-en.pdf");

    for (const char* name : {"sub/x", "../documents/x", "x\\y", "a:b"}) {
        SCOPED_TRACE(name);
        const ProcessedDocumentInfo info = lookUp("en", document(name, "pdf"));
        EXPECT_FALSE(info.found);
    }
    // An extension containing a slash is refused in the same way as the names above.
    EXPECT_FALSE(lookUp("en", document("x", "/pdf")).found);
    EXPECT_TRUE(m_asked.empty());
    EXPECT_TRUE(m_logs.contains("Refusing unsafe document file name: sub/x-en.pdf"));

    // A language that cannot name a file leaves only the English places.
    lookUpDocument("Intro Exam", "../en", "k", document("x", "pdf"), m_exists);
    // m_asked was still empty before this call, so it holds exactly the two English candidates.
    EXPECT_THAT(m_asked, ElementsAre(kQuizData + "IntroExam-en-x.pdf", kDocuments + "x-en.pdf"));
}

// Dots, colons, spaces, slashes and question marks are dropped, so "A.B: C/D?" becomes "ABCD".
TEST_F(DocumentLookupTest, QuizNameIsSanitizedBeforeItNamesAFile) {
    writeAsset(kQuizData + "ABCD-en-x.pdf");

    const ProcessedDocumentInfo info =
        lookUpDocument("A.B: C/D?", "en", "k", document("x", "pdf"), m_exists);

    EXPECT_EQ(info.path, kQuizData + "ABCD-en-x.pdf");
}

// The keys run zeta, ports, alpha, cards, so the result follows the metadata order, not sorted
// order. zeta has no file; the guide is found in its English encrypted form; the flashcards entry
// counts as found without an extension list.
TEST_F(DocumentLookupTest, ListKeepsTheMetadataOrderWithFoundAndMissingDocuments) {
    writeAsset(kQuizData + "IntroExam-en-ports.csv");
    writeEncryptedAsset(kDocuments + "guide-en.html");
    Quiz quiz;
    quiz.id = 8;
    quiz.name = "Intro Exam";
    quiz.supportingDocuments = {
        {"zeta", document("missing", "pdf", DocumentDisplayType::external)},
        {"ports", document("ports", "csv")},
        {"alpha", document("guide", "html", DocumentDisplayType::webview)},
        {"cards", document("glossary", std::nullopt, DocumentDisplayType::flashcards)},
    };

    const std::vector<ProcessedDocumentInfo> documents = lookUpDocuments(quiz, "de", m_exists);

    std::vector<std::string> keys;
    std::vector<bool> found;
    for (const ProcessedDocumentInfo& info : documents) {
        keys.push_back(info.key);
        found.push_back(info.found);
    }
    EXPECT_THAT(keys, ElementsAre("zeta", "ports", "alpha", "cards"));
    EXPECT_THAT(found, ElementsAre(false, true, true, true));
    // Each result carries the detail of its entry unchanged.
    EXPECT_EQ(documents[1].detail, quiz.supportingDocuments.entries()[1].second);
    EXPECT_EQ(documents[2].path, kDocuments + "guide-en.html");
    EXPECT_EQ(lookupLines().front(), "Processing documents for quiz: 8, Lang: de");
}

// An empty document list still produces one log line naming the quiz by its name.
TEST_F(DocumentLookupTest, QuizWithoutDocumentsGivesAnEmptyListAndSaysSo) {
    Quiz quiz;
    quiz.name = "Intro Exam";

    EXPECT_TRUE(lookUpDocuments(quiz, "en", m_exists).empty());
    EXPECT_THAT(lookupLines(), ElementsAre("No supporting documents listed for quiz Intro Exam"));
}

}  // namespace
}  // namespace trainer
