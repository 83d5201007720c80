// Checks every help document in the installed assets folder: each topic in both languages,
// well-formed UTF-8 XHTML inside the rich-text subset the help page renders, and nothing remote.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <ostream>
#include <string>
#include <vector>

namespace trainer {
namespace {

// Each topic must have one document per language, and allDocuments crosses the two lists. With 14
// topics and 2 languages that makes 28 parameter cases and 28 expected file names.
const QStringList kTopics = {
    "achievements", "dashboard",  "edit-questions",   "edit-quiz",        "import-questions",
    "leaderboard",  "mind-map",   "quiz-result",      "quiz-selection",   "result-detail",
    "start-quiz",   "statistics", "training-history", "training-settings"};
// Document names join topic and language, so ("mind-map", "de") names mind-map-de.html.
const QStringList kLanguages = {"en", "de"};

// The elements that the help page's renderer shows as intended.
const QSet<QString> kRichTextElements = {"html", "head",  "meta", "title", "body", "h1", "h2",
                                         "h3",   "p",     "ul",   "ol",    "li",   "b",  "i",
                                         "br",   "table", "tr",   "th",    "td",   "a"};

// The tests read the copies placed under the build's bin folder, whose path the build passes in as
// TRAINER_BUILD_BIN_DIR.
QString helpFolder() {
    return QString(TRAINER_BUILD_BIN_DIR) + "/assets/helptexts";
}

QString documentPath(const QString& topic, const QString& language) {
    return helpFolder() + "/" + topic + "-" + language + ".html";
}

// A file that cannot be opened yields an empty array, so the emptiness check in SetUp catches
// missing and empty files alike.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// The text must decode to something and leave the decoder without an error, so empty input never
// counts as UTF-8.
bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    return !text.isEmpty() && !decoder.hasError();
}

// What a document holds, as far as the checks need it.
struct DocumentOutline {
    // Stays empty when the reader finishes cleanly; otherwise it reads "line N: message".
    QString parseError;
    // The name of the first start element, with its lang attribute kept in language (empty if
    // absent).
    QString rootElement;
    QString language;
    QString title;
    QString firstHeading;
    // The h1 count here and the h2 count in sections are both taken at start tags, including
    // nested ones.
    int mainHeadings = 0;
    int sections = 0;
    // These lists collect every offender, so a failing expectation prints all of them joined by
    // commas.
    QStringList unsupportedElements;
    QStringList remoteResources;
    // Anchor targets other than http, https or mailto, including fragments and relative names.
    QStringList inertLinks;
};

bool namesAScheme(const QString& address) {
    static const QRegularExpression scheme("^\\s*[A-Za-z][A-Za-z0-9+.-]*:");
    return scheme.match(address).hasMatch();
}

bool opensOutside(const QString& address) {
    static const QRegularExpression allowed("^(https?|mailto):",
                                            QRegularExpression::CaseInsensitiveOption);
    return allowed.match(address).hasMatch();
}

void noteAttributes(const QString& element, const QXmlStreamAttributes& attributes,
                    DocumentOutline& outline) {
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QString name = attribute.name().toString();
        const QString value = attribute.value().toString();
        // An anchor href is never a remote resource; it is judged only on whether it leaves the
        // program. So a relative "other.html" counts as inert.
        if (element == "a" && name == "href") {
            if (!opensOutside(value)) {
                outline.inertLinks << value;
            }
        } else if ((name == "src" || name == "href" || name == "background") &&
                   namesAScheme(value)) {
            outline.remoteResources << name + "=" + value;
        } else if (name == "style" && value.contains("url(")) {
            outline.remoteResources << "style=" + value;
        }
    }
}

void noteElement(const QString& element, const QXmlStreamAttributes& attributes,
                 DocumentOutline& outline) {
    // The first start element seen is taken as the root, and lang is read only from it.
    if (outline.rootElement.isEmpty()) {
        outline.rootElement = element;
        outline.language = attributes.value("lang").toString();
    }
    if (!kRichTextElements.contains(element)) {
        outline.unsupportedElements << element;
    }
    // script and link are already unsupported elements; listing them here too makes the
    // remote-resource check fail as well.
    if (element == "script" || element == "link") {
        outline.remoteResources << element + " element";
    }
    noteAttributes(element, attributes, outline);
    if (element == "h1") {
        ++outline.mainHeadings;
    } else if (element == "h2") {
        ++outline.sections;
    }
}

// Walks the tokens while keeping a stack of open element names. Text directly inside title goes to
// title. Text anywhere inside an h1 goes to firstHeading only while exactly one h1 has started, so
// a second h1's text is left out.
DocumentOutline outlineOf(const QByteArray& bytes) {
    DocumentOutline outline;
    QXmlStreamReader reader(bytes);
    QStringList open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            open << reader.name().toString();
            noteElement(open.last(), reader.attributes(), outline);
        } else if (token == QXmlStreamReader::EndElement) {
            // Stream tokens arrive in order, so the element closing is always the last one pushed.
            open.removeLast();
        } else if (token == QXmlStreamReader::Characters) {
            if (!open.isEmpty() && open.last() == "title") {
                outline.title += reader.text();
            } else if (open.contains("h1") && outline.mainHeadings == 1) {
                outline.firstHeading += reader.text();
            }
        }
    }
    // Unclosed elements and entities XML does not declare, such as &nbsp;, both end the read with
    // an error recorded here.
    if (reader.hasError()) {
        outline.parseError =
            QString("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    }
    // Collapsing whitespace lets a title broken over lines equal the one QTextDocument reports.
    outline.title = outline.title.simplified();
    outline.firstHeading = outline.firstHeading.simplified();
    return outline;
}

struct HelpDocumentCase {
    QString topic;
    QString language;
};

// Lets gtest print a case as "topic-language" in failure messages.
void PrintTo(const HelpDocumentCase& c, std::ostream* out) {
    *out << (c.topic + "-" + c.language).toStdString();
}

std::vector<HelpDocumentCase> allDocuments() {
    std::vector<HelpDocumentCase> cases;
    for (const QString& topic : kTopics) {
        for (const QString& language : kLanguages) {
            cases.push_back({topic, language});
        }
    }
    return cases;
}

// gtest names allow only letters, digits and underscores, so ("edit-quiz", "de") becomes
// edit_quiz_de.
std::string caseName(const ::testing::TestParamInfo<HelpDocumentCase>& info) {
    return QString(info.param.topic + "_" + info.param.language).replace('-', '_').toStdString();
}

class HelpDocumentTest : public ::testing::TestWithParam<HelpDocumentCase> {
protected:
    // A fatal failure in SetUp skips the test body, so outlines are only built for files with
    // content.
    void SetUp() override {
        bytes = readBytes(documentPath(GetParam().topic, GetParam().language));
        ASSERT_FALSE(bytes.isEmpty())
            << "missing or empty: "
            << documentPath(GetParam().topic, GetParam().language).toStdString();
        outline = outlineOf(bytes);
    }

    QByteArray bytes;
    DocumentOutline outline;
};

TEST_P(HelpDocumentTest, IsWellFormedUtf8InItsOwnLanguage) {
    EXPECT_TRUE(isUtf8(bytes));
    EXPECT_TRUE(outline.parseError.isEmpty()) << outline.parseError.toStdString();
    EXPECT_EQ(outline.rootElement, "html");
    // The root's lang must equal the language in the file name.
    EXPECT_EQ(outline.language, GetParam().language);
}

TEST_P(HelpDocumentTest, HasATitleOneMainHeadingAndSections) {
    EXPECT_FALSE(outline.title.isEmpty());
    EXPECT_EQ(outline.mainHeadings, 1);
    EXPECT_GE(outline.sections, 1);
}

TEST_P(HelpDocumentTest, StaysInsideTheRichTextSubsetAndLoadsNothingRemote) {
    EXPECT_TRUE(outline.unsupportedElements.isEmpty())
        << outline.unsupportedElements.join(", ").toStdString();
    EXPECT_TRUE(outline.remoteResources.isEmpty())
        << outline.remoteResources.join(", ").toStdString();
    EXPECT_TRUE(outline.inertLinks.isEmpty()) << outline.inertLinks.join(", ").toStdString();
}

// The title Qt extracts must match the parsed one, and the rendered text must begin with the first
// h1, so no visible text may come before it.
TEST_P(HelpDocumentTest, RendersWithItsTitleAndStartsWithItsHeading) {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(bytes));
    EXPECT_EQ(document.metaInformation(QTextDocument::DocumentTitle), outline.title);
    EXPECT_TRUE(document.toPlainText().simplified().startsWith(outline.firstHeading))
        << document.toPlainText().left(80).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryTopicAndLanguage, HelpDocumentTest,
                         ::testing::ValuesIn(allDocuments()), caseName);

// Compares h2 counts topic by topic, reading the files directly rather than through the
// parameterised fixture.
TEST(HelpDocuments, GermanDocumentHasAsManySectionsAsTheEnglishOne) {
    for (const QString& topic : kTopics) {
        const DocumentOutline english = outlineOf(readBytes(documentPath(topic, "en")));
        const DocumentOutline german = outlineOf(readBytes(documentPath(topic, "de")));
        EXPECT_EQ(german.sections, english.sections) << topic.toStdString();
    }
}

// Every shipped file must be an expected name, and the counts must match, so no expected file is
// absent either.
TEST(HelpDocuments, ShipsNoFileOutsideTheTopicsAndLanguages) {
    QSet<QString> expected;
    for (const HelpDocumentCase& c : allDocuments()) {
        expected << c.topic + "-" + c.language + ".html";
    }
    const QStringList shipped = QDir(helpFolder()).entryList(QDir::Files);
    for (const QString& name : shipped) {
        EXPECT_TRUE(expected.contains(name)) << name.toStdString();
    }
    EXPECT_EQ(shipped.size(), expected.size());
}

// Each case points at exactly one field through a member pointer: a QString for parse errors or a
// QStringList for collected findings. The body is wrapped in a minimal root with lang and one h1.
TEST(HelpDocumentOutline, FindsEachFaultTheDocumentChecksLookFor) {
    struct Case {
        const char* name;
        const char* body;
        QString DocumentOutline::*text;
        QStringList DocumentOutline::*list;
    };
    const std::vector<Case> cases = {
        {"unclosed paragraph", "<p>open", &DocumentOutline::parseError, nullptr},
        {"HTML-only entity", "<p>a&nbsp;b</p>", &DocumentOutline::parseError, nullptr},
        {"remote picture", "<img src=\"https://example.org/a.png\"/>", nullptr,
         &DocumentOutline::remoteResources},
        {"script", "<script>run()</script>", nullptr, &DocumentOutline::remoteResources},
        {"style sheet", "<link rel=\"stylesheet\" href=\"http://example.org/s.css\"/>", nullptr,
         &DocumentOutline::remoteResources},
        {"link to a local file", "<a href=\"file:///etc/hosts\">x</a>", nullptr,
         &DocumentOutline::inertLinks},
        {"link without a scheme", "<a href=\"#part\">x</a>", nullptr, &DocumentOutline::inertLinks},
        {"layout element", "<div>x</div>", nullptr, &DocumentOutline::unsupportedElements},
    };
    for (const Case& c : cases) {
        const DocumentOutline outline =
            outlineOf(QByteArray("<html lang=\"en\"><body><h1>T</h1>") + c.body + "</body></html>");
        // A non-null text pointer decides which of the two members is inspected.
        const bool found = c.text ? !(outline.*c.text).isEmpty() : !(outline.*c.list).isEmpty();
        EXPECT_TRUE(found) << c.name;
    }

    // A mailto link and an https link are the permitted kinds and must leave every finding empty.
    const DocumentOutline sound = outlineOf(
        "<html lang=\"en\"><body><h1>T</h1><p><a href=\"mailto:help@example.org\">m</a> "
        "<a href=\"https://example.org\">w</a></p></body></html>");
    EXPECT_TRUE(sound.parseError.isEmpty());
    EXPECT_TRUE(sound.remoteResources.isEmpty());
    EXPECT_TRUE(sound.inertLinks.isEmpty());
    EXPECT_TRUE(sound.unsupportedElements.isEmpty());
}

}  // namespace
}  // namespace trainer
