// The import screen over the shipped quiz, with a file picker that hands over fixture files: the
// report of what a file would add, confirm storing it, and the refusals on the way.

#include <gmock/gmock.h>

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

#include "app/authoring/edit_questions_screen.h"
#include "app/authoring/import_questions_screen.h"
#include "app/authoring/report_lines.h"
#include "app/dashboard/questions_card.h"
#include "app/shell/app_theme.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/card.h"
#include "app/widgets/contrast.h"
#include "app/widgets/primary_button.h"
#include "domain/config/app_config.h"
#include "domain/config/data_folders.h"
#include "domain/content/quiz_keys.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/file_reader.h"
#include "state/quiz_notifier.h"
#include "tests/app/authoring/authoring_test_support.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/app/support/widget_probes.h"
#include "tests/support/failing_sync_after_write.h"
#include "tests/support/failing_writes.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::HasSubstr;

// Fixture for the import page. It shares one HandingFilePicker with the app state, so a test sets
// what the next file choice hands over (a file, a failure or a too-large flag) before it clicks,
// and can read back how often the picker was asked and with which title and filter.
class ImportQuestionsTest : public testing::ScreenFixture {
protected:
    ImportQuestionsTest() {
        // Member initialisers run before the constructor body, so `picker` already holds its
        // object here. The shared_ptr copy makes the state and the fixture hold the same picker,
        // and changes made through `picker` reach the screen.
        state.provide(filePickerProvider, std::shared_ptr<FilePicker>(picker));
    }

    // The quiz's own questions list, opened as the dashboard opens it, then the import page.
    void openImport() {
        // Kept so later checks can compute the quiz's stored file stem and its question count
        // before the import.
        m_quiz = testing::shippedQuiz();
        router.go("/edit-questions", RouteArguments{{"quizItem", dashboardKey(m_quiz)}});
        settle();
        click(find<QWidget>("importQuestionsButton"));
        settle();
        // An ASSERT inside a void helper ends only this helper; the calling test goes on after a
        // failure here.
        ASSERT_EQ(router.location(), "/import-questions");
    }
    // The picker holds the bytes as given, so a test can hand over any content under any name
    // without touching the disk. The select button's inner QPushButton is clicked because
    // PrimaryButton wraps one.
    void pick(const std::string& name, const std::string& bytes) {
        picker->file = PickedFile{name, bytes};
        click(find<PrimaryButton>("selectFileButton")->button());
        settle();
    }
    // Fixtures live under an "import" subfolder of the test fixture path and are read whole as raw
    // bytes, byte-order marks included.
    void pickFixture(const std::string& name) {
        pick(name, readFileBytes(testing::fixturePath(std::filesystem::path("import") / name)));
    }
    void runImport() {
        click(find<PrimaryButton>("importButton")->button());
        settle();
    }
    // Only labels under the report widget with the given object name are collected, so a message
    // and its detail lines are read apart.
    QStringList reportLines(const char* name) const {
        return testing::labelTexts(find<QWidget>("importReport"), name);
    }
    // The rejected rows of the report as a screen reader reads them, one item each.
    QStringList errorLines() const {
        QStringList lines;
        if (auto* view = find<QListView>("importErrorLines")) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
            // Each child of the list's accessible interface is one row as a screen reader
            // announces it, so the bullet prefix is part of the text.
            for (int i = 0; i < list->childCount(); ++i) {
                lines << list->child(i)->text(QAccessible::Name);
            }
        }
        return lines;
    }
    // A hidden card yields an empty string even if its label still holds an earlier message, so
    // only what the user can see is compared.
    QString errorText() const {
        auto* card = find<QWidget>("importErrorCard");
        return card->isVisible() ? find<QLabel>("importError")->text() : QString();
    }

    std::shared_ptr<testing::HandingFilePicker> picker =
        std::make_shared<testing::HandingFilePicker>();
    Quiz m_quiz;
};

// Walks the whole happy path: the import button stays off until a file is held, the report shows
// counts and new categories, and confirming closes the page and stores the questions both on disk
// and in the shared quiz state.
TEST_F(ImportQuestionsTest, ReportOfAFileThenConfirmStoresItsQuestions) {
    openImport();
    EXPECT_FALSE(find<PrimaryButton>("importButton")->isEnabled()) << "no file chosen yet";

    pickFixture("bom_before_first_header-simple.csv");
    // The filter is the one the screen passed to the picker, recorded by the picker when asked.
    EXPECT_EQ(picker->texts.filter, "CSV files (*.csv)");
    EXPECT_EQ(find<QLabel>("pickedFileName")->text(), "bom_before_first_header-simple.csv");
    EXPECT_EQ(find<QLabel>("pickedFileFormat")->text(), "Format: SIMPLE");
    // While a file is held the select button is hidden; cancelling the report brings it back.
    EXPECT_FALSE(find<QWidget>("selectFileButton")->isVisible());
    runImport();

    EXPECT_EQ(reportLines("importMessage"), QStringList{"Import successful"});
    EXPECT_EQ(reportLines("importDetail"),
              (QStringList{"Total rows processed: 2", "Questions imported: 2",
                           "New categories created: Übertragung, Adressen"}));
    EXPECT_TRUE(errorLines().isEmpty());
    // This success mark is expected only when no row was rejected; with rejected rows the warning
    // mark takes its place.
    EXPECT_NE(find<QWidget>("importSucceeded"), nullptr);
    EXPECT_TRUE(errorText().isEmpty());
    EXPECT_TRUE(find<PrimaryButton>("confirmImportButton")->isEnabled());
    saveScreenshots("import-report");

    click(find<PrimaryButton>("confirmImportButton")->button());
    settle();

    ASSERT_EQ(router.location(), "/edit-questions") << "the import page closed";
    EXPECT_EQ(
        testing::listedQuestions(currentPage()),
        (QStringList{"Welche Schicht prüft mit einer Prüfsumme, ob ein Rahmen fehlerfrei ankam?",
                     "Wie groß ist eine IPv4-Adresse?"}));
    EXPECT_EQ(testing::listedCategories(currentPage()),
              (QStringList{"Category: Übertragung", "Category: Adressen"}));
    // The stored file is found by the quiz's stem for language "en", the same stem the app writes
    // to.
    const std::string stored = testing::storedQuestions(QuizManager::fileStem(m_quiz.name, "en"));
    EXPECT_THAT(stored, HasSubstr("Wie groß ist eine IPv4-Adresse?"));
    // Imported questions are expected to carry the "author:user" parameter, which marks them as
    // the user's own.
    EXPECT_THAT(stored, HasSubstr("author:user"));
    // The quiz provider's value grows by the two imported questions without any reload, so other
    // pages reading the state see them at once.
    EXPECT_EQ(state.read(quizProvider(dashboardKey(m_quiz))).value().quiz.questions.size(),
              m_quiz.questions.size() + 2);
}

// WCAG's contrast ratio of two opaque colours.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    // Taking max and min makes the ratio the same whichever colour is passed first.
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// Any refusal shows the error card. A header-only file under a name without the "-simple.csv"
// ending is refused at once, so the card is on screen without an import run.
TEST_F(ImportQuestionsTest, ErrorCardStandsOnTheErrorContainerColourInBothThemes) {
    openImport();
    pick("questions.csv", "CATEGORY,QUESTION\r\n");
    auto* card = find<QWidget>("importErrorCard");
    ASSERT_TRUE(card->isVisible());
    for (const ThemeData* theme : {&AppTheme::lightTheme(), &AppTheme::darkTheme()}) {
        SCOPED_TRACE(theme->isDark ? "dark" : "light");
        // The theme is applied to the whole application, so settle lets widgets repaint before the
        // card is grabbed.
        AppTheme::apply(*qApp, *theme);
        settle();
        // Inside the card's inner space, left of the error symbol.
        const QColor ground = card->grab().toImage().pixelColor(8, card->height() / 2);
        EXPECT_EQ(ground.name(), theme->colors.errorContainer.name());
        EXPECT_NE(ground.name(), theme->colors.surface.name());
        EXPECT_GE(contrast(theme->colors.error, theme->colors.errorContainer), 3.0);
    }
    saveScreenshots("import-error");
    // The application object outlives each test, so the light theme is restored for the tests that
    // follow.
    AppTheme::apply(*qApp, AppTheme::lightTheme());
    settle();
}

// The confirm button is expected to go disabled at the first click, before the event loop runs, so
// a second click lands on a disabled button and stores nothing twice.
TEST_F(ImportQuestionsTest, DoublePressOfConfirmStoresAndClosesOnce) {
    openImport();
    pickFixture("bom_before_first_header-simple.csv");
    runImport();
    QPushButton* confirm = find<PrimaryButton>("confirmImportButton")->button();
    // No settle between the clicks: the second press must arrive while the first store is still
    // pending.
    QTest::mouseClick(confirm, Qt::LeftButton);
    EXPECT_FALSE(confirm->isEnabled()) << "busy until the questions are stored";
    EXPECT_FALSE(find<QPushButton>("cancelImportButton")->isEnabled());
    QTest::mouseClick(confirm, Qt::LeftButton);
    settle();

    EXPECT_EQ(router.location(), "/edit-questions");
    EXPECT_EQ(router.depth(), 1u) << "only the import page closed";
    EXPECT_EQ(testing::listedQuestions(currentPage()).size(), 2);
}

// The name check comes first; the bytes of a wrongly named file are never looked at, so even valid
// content is refused.
TEST_F(ImportQuestionsTest, FileWhoseNameAnnouncesNoFormatIsRefusedBeforeReading) {
    openImport();
    pick("questions.csv", "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\n");

    EXPECT_EQ(errorText(), "This file cannot be imported: its name must end in \"-simple.csv\".");
    EXPECT_FALSE(find<QWidget>("pickedFileCard")->isVisible());
    EXPECT_FALSE(find<PrimaryButton>("importButton")->isEnabled());

    // The same content under a conforming name is taken, and the earlier error goes away.
    pick("questions-simple.csv",
         "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\n"
         "Routing,,Q,1,A,B\r\n");
    EXPECT_TRUE(errorText().isEmpty()) << "a usable file clears the error";
    EXPECT_TRUE(find<PrimaryButton>("importButton")->isEnabled());
}

// The text in UTF-16, in the byte order given, with or without its byte-order mark.
std::string utf16(const std::string& ascii, bool littleEndian, bool withMark) {
    std::string bytes = withMark ? (littleEndian ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (const char c : ascii) {
        bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return bytes;
}

// A header and one row whose correct answer is index 1 of two answers. It is used as the baseline
// file that the screen accepts in UTF-8 under a "-simple.csv" name.
const std::string kOneQuestion =
    "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\nRouting,,Q,1,A,B\r\n";

// The expected message names the byte order even for files without a mark, so the byte order must
// be told from the content itself.
TEST_F(ImportQuestionsTest, FileInUtf16IsRefusedNamingItsEncoding) {
    openImport();
    const struct {
        const char* name;
        std::string bytes;
        const char* encoding;
    } cases[] = {
        {"little endian with mark", utf16(kOneQuestion, true, true), "UTF-16LE"},
        {"big endian with mark", utf16(kOneQuestion, false, true), "UTF-16BE"},
        {"little endian without mark", utf16(kOneQuestion, true, false), "UTF-16LE"},
        {"big endian without mark", utf16(kOneQuestion, false, false), "UTF-16BE"},
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.name);
        // Each pick replaces the previous one, so the error is checked fresh for every encoding.
        pick("questions-simple.csv", file.bytes);
        EXPECT_EQ(errorText(), QString("This file is saved in %1. The import reads UTF-8 only: "
                                       "please save the file as UTF-8 and choose it again.")
                                   .arg(file.encoding));
        EXPECT_FALSE(find<QWidget>("pickedFileCard")->isVisible());
        EXPECT_FALSE(find<PrimaryButton>("importButton")->isEnabled());
    }
    saveScreenshots("import-refused-utf16");

    pick("questions-simple.csv", kOneQuestion);
    EXPECT_TRUE(errorText().isEmpty()) << "a UTF-8 file is taken";
    EXPECT_TRUE(find<PrimaryButton>("importButton")->isEnabled());
}

// Tab-separated content is refused with a message naming the separators the import reads.
// Semicolon-separated content is taken and imported like comma-separated content.
TEST_F(ImportQuestionsTest, FileSeparatedByTabsIsRefusedSayingWhatTheImportReads) {
    openImport();
    std::string tabs = kOneQuestion;
    // Every comma is replaced, in the header and in the row alike.
    std::ranges::replace(tabs, ',', '\t');
    pick("questions-simple.csv", tabs);

    EXPECT_EQ(errorText(),
              "The cells of this file are separated by tabs. The import reads files whose cells "
              "are separated by commas or semicolons: please save the file from your spreadsheet "
              "as CSV and choose it again.");
    EXPECT_FALSE(find<QWidget>("pickedFileCard")->isVisible());
    EXPECT_FALSE(find<PrimaryButton>("importButton")->isEnabled());
    saveScreenshots("import-refused-tabs");
    // The error already on screen is re-rendered in German without a new pick, so the message is
    // kept as a key and not as fixed text.
    setLanguage("de");
    EXPECT_EQ(errorText(),
              "Die Zellen dieser Datei sind durch Tabulatoren getrennt. Der Import liest Dateien, "
              "deren Zellen durch Kommas oder Semikolons getrennt sind: Bitte speichern Sie die "
              "Datei aus Ihrer Tabellenkalkulation als CSV und wählen Sie sie erneut.");

    std::string semicolons = kOneQuestion;
    std::ranges::replace(semicolons, ',', ';');
    pick("questions-simple.csv", semicolons);
    EXPECT_TRUE(errorText().isEmpty()) << "a file at semicolons is taken";
    runImport();
    EXPECT_EQ(reportLines("importMessage"), QStringList{"Import successful"});
    EXPECT_EQ(reportLines("importDetail"),
              (QStringList{"Total rows processed: 1", "Questions imported: 1"}));
}

// An import file of one question whose text makes it `size` bytes long.
std::string fileOfSize(std::size_t size) {
    const std::string head = kOneQuestion.substr(0, kOneQuestion.find("Q,1"));
    const std::string tail = ",1,A,B\r\n";
    return head + std::string(size - head.size() - tail.size(), 'Q') + tail;
}

TEST_F(ImportQuestionsTest, FileOverTheLimitIsRefusedGivingTheLimit) {
    openImport();
    // 20 * 1024 * 1024 = 20971520 bytes is the limit. One byte more is refused, while exactly the
    // limit is accepted.
    pick("questions-simple.csv", fileOfSize(20 * 1024 * 1024 + 1));
    EXPECT_EQ(errorText(),
              "This file is larger than 20 MB, the most the import reads. Please "
              "split it into smaller files.");
    EXPECT_FALSE(find<PrimaryButton>("importButton")->isEnabled());

    pick("questions-simple.csv", fileOfSize(20 * 1024 * 1024));
    EXPECT_TRUE(errorText().isEmpty()) << "a file of the limit's size is taken";
    EXPECT_TRUE(find<PrimaryButton>("importButton")->isEnabled());

    // The dialog's picker does not read a larger file: it only says it is too large, and the
    // file taken before is let go.
    picker->file.reset();
    picker->tooLarge = true;
    // The language is switched before the click so the refusal appears directly in German.
    setLanguage("de");
    click(find<PrimaryButton>("selectFileButton")->button());
    settle();
    EXPECT_EQ(errorText(),
              "Diese Datei ist größer als 20 MB, die Grenze des Imports. Bitte teilen "
              "Sie sie in kleinere Dateien auf.");
    EXPECT_FALSE(find<QWidget>("pickedFileCard")->isVisible());
    EXPECT_FALSE(find<PrimaryButton>("importButton")->isEnabled());
}

// Runs the real picker read against files on disk, without the screen.
TEST(ImportFilePicker, ReadsAFileWholeButNotOneOverTheLimit) {
    const testing::TemporaryFolder folder;
    const auto small = folder.write("small-simple.csv", kOneQuestion);
    const PickOutcome read = readPickedFile(QString::fromStdString(small.string()));
    ASSERT_TRUE(read.file);
    EXPECT_EQ(read.file->name, "small-simple.csv");
    EXPECT_EQ(read.file->bytes, kOneQuestion);
    EXPECT_FALSE(read.tooLarge);

    // The unsigned literals keep 50 MiB and the limit plus one in an unsigned type before they
    // widen to uintmax_t.
    for (const std::uintmax_t size : {20u * 1024 * 1024 + 1, 50u * 1024 * 1024}) {
        SCOPED_TRACE(size);
        // Writing under the same name empties the file again for each size before it is resized.
        const auto large = folder.write("large-simple.csv", "");
        std::filesystem::resize_file(large, size);  // sparse: no room taken on the disk
        const PickOutcome refused = readPickedFile(QString::fromStdString(large.string()));
        EXPECT_FALSE(refused.file);
        EXPECT_TRUE(refused.tooLarge);
        // A size refusal is expected to leave `failure` empty, so the screen shows the size
        // message and not the generic open failure.
        EXPECT_TRUE(refused.failure.empty());
    }
}

// "two" is not a number and 0 is no answer index, so both rows are rejected. With nothing to
// store, confirm stays off. Cancel drops the report, but the summary stays in the error card.
TEST_F(ImportQuestionsTest, EveryRowRejectedShowsTheReportAndCannotBeConfirmed) {
    openImport();
    pick("rejected-simple.csv",
         "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\n"
         "Routing,,First,two,A,B\r\nRouting,,Second,0,A,B\r\n");
    runImport();

    EXPECT_EQ(reportLines("importMessage"), QStringList{"Import completed with errors"});
    // Rows are counted from 1 after the header line, and each line starts with a bullet.
    EXPECT_EQ(errorLines(), (QStringList{"• Row 1: Invalid correct answer index",
                                         "• Row 2: Invalid correct answer index"}));
    EXPECT_EQ(errorText(), "Import completed with errors");
    EXPECT_FALSE(find<PrimaryButton>("confirmImportButton")->isEnabled());

    click(find<QPushButton>("cancelImportButton"));
    EXPECT_EQ(find<QWidget>("importReport"), nullptr);
    EXPECT_TRUE(find<QWidget>("selectFileButton")->isVisible());
    EXPECT_EQ(errorText(), "Import completed with errors") << "until the next file is chosen";
}

// 5000 rejected rows are served from one model to one list view. The widget count staying under
// 150 shows that no widget is made per row.
TEST_F(ImportQuestionsTest, ReportOfManyRejectedRowsScrollsWithoutAWidgetPerRow) {
    openImport();
    std::string file = "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\n";
    for (int row = 0; row < 5000; ++row) {
        file += "Routing,,Rejected,two,A,B\r\n";
    }
    pick("rejected-simple.csv", file);
    runImport();

    auto* lines = find<QListView>("importErrorLines");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->model()->rowCount(), 5000);
    EXPECT_EQ(lines->model()->index(4999, 0).data().toString(),
              "• Row 5000: Invalid correct answer index");
    EXPECT_LT(currentPage()->findChildren<QWidget*>().size(), 150);
    // The height bounds expect the view to be capped, so a long report scrolls inside it and does
    // not stretch the page.
    EXPECT_GT(lines->height(), 100) << "several lines in sight";
    EXPECT_LE(lines->height(), 360) << "the rest scrolls";
    saveScreenshots("import-report-rejected-rows");
}

// Counts the lines that the view asks for, to measure or to paint them.
class CountedLines : public ReportLinesModel {
public:
    using ReportLinesModel::ReportLinesModel;
    QVariant data(const QModelIndex& index, int role) const override {
        ++asked;
        return ReportLinesModel::data(index, role);
    }
    mutable int asked = 0;
};

// The view is made without measuring a line, and laid out whole when it is first shown: a report
// laid out a batch at a time paints no line until its last batch.
TEST(ReportLinesView, LaysOutEveryLineWhenFirstShownAndPaintsThem) {
    std::vector<std::string> texts;
    for (int row = 1; row <= 5000; ++row) {
        texts.push_back("Row " + std::to_string(row) + ": Invalid correct answer index");
    }
    auto* lines = new CountedLines(std::move(texts));
    ReportLinesView view(lines);
    // No call to data yet, so building the view does not measure the 5000 lines.
    EXPECT_EQ(lines->asked, 0) << "made without measuring";
    view.resize(400, ReportLinesView::kMostHeight);
    view.show();
    // A valid rect for the last row right after show() means the whole list was laid out at once.
    EXPECT_TRUE(view.visualRect(view.model()->index(4999, 0)).isValid());
    // Only pixels exactly equal to the theme's error colour are counted, so anti-aliased glyph
    // edges do not count. More than 100 such pixels means the visible lines were drawn.
    const QImage painted = view.viewport()->grab().toImage();
    const QColor error = AppTheme::current().colors.error;
    int errorPixels = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            errorPixels += painted.pixelColor(x, y) == error ? 1 : 0;
        }
    }
    EXPECT_GT(errorPixels, 100) << "the first lines are painted";
}

// One row imported and one rejected: the success mark is absent, and the warning mark must reach
// kGraphicContrast against the surface colour in both themes.
TEST_F(ImportQuestionsTest, RejectedRowsBesideImportedOnesShowTheWarningMark) {
    openImport();
    pick("partly-simple.csv",
         "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\n"
         "Routing,,First,1,A,B\r\nRouting,,Second,0,A,B\r\n");
    runImport();

    EXPECT_EQ(reportLines("importMessage"), QStringList{"Import completed with errors"});
    EXPECT_EQ(errorLines(), QStringList{"• Row 2: Invalid correct answer index"});
    EXPECT_EQ(find<QWidget>("importSucceeded"), nullptr);
    for (const ThemeData* theme : {&AppTheme::lightTheme(), &AppTheme::darkTheme()}) {
        AppTheme::apply(*qApp, *theme);
        settle();
        auto* mark = find<QLabel>("importWarning");
        ASSERT_NE(mark, nullptr);
        // The pixel that contrasts most with the surface stands for the mark, so a faint outline
        // alone cannot pass.
        EXPECT_GE(contrastRatio(testing::mostContrastingPixel(*mark, theme->colors.surface),
                                theme->colors.surface),
                  kGraphicContrast)
            << (theme->isDark ? "dark" : "light");
    }
    AppTheme::apply(*qApp, AppTheme::lightTheme());
    saveScreenshots("import-report-with-rejected-rows");
}

// A picker with no file set acts as a cancelled dialog: it is asked once, and the page stays as it
// was with no error. A failure shows a general message rather than the picker's own text, and the
// dialog texts follow the interface language.
TEST_F(ImportQuestionsTest, CancelledOrFailedChoiceChangesNothingOrSaysSo) {
    openImport();
    click(find<PrimaryButton>("selectFileButton")->button());
    EXPECT_EQ(picker->asked, 1);
    EXPECT_TRUE(errorText().isEmpty());
    EXPECT_TRUE(find<QWidget>("selectFileButton")->isVisible());

    picker->failure = "Permission denied";
    click(find<PrimaryButton>("selectFileButton")->button());
    EXPECT_EQ(errorText(), "The file could not be opened.");
    setLanguage("de");
    EXPECT_EQ(errorText(), "Die Datei konnte nicht geöffnet werden.");
    click(find<PrimaryButton>("selectFileButton")->button());
    EXPECT_EQ(picker->texts.title, "Datei wählen") << "asked in the interface language";
    EXPECT_EQ(picker->texts.filter, "CSV-Dateien (*.csv)");
}

// Replacing the quizzes folder with a plain file makes any write below it fail. The page must stay
// open, keep its report and let confirm be pressed again.
TEST_F(ImportQuestionsTest, FailedSaveKeepsTheReportForAnotherTry) {
    openImport();
    pick("questions-simple.csv",
         "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\n"
         "Routing,,Own,1,A,B\r\n");
    runImport();
    // The user's quiz folder cannot take files where a file stands in its place.
    const std::filesystem::path folder = documents.folder().path() / "data" / "quizzes";
    std::filesystem::remove_all(folder);
    documents.folder().write("data/quizzes", "in the way");

    click(find<PrimaryButton>("confirmImportButton")->button());
    settle();

    EXPECT_EQ(router.location(), "/import-questions");
    EXPECT_THAT(errorText().toStdString(), HasSubstr("The questions could not be stored: "));
    EXPECT_NE(find<QWidget>("importReport"), nullptr);
    EXPECT_TRUE(find<PrimaryButton>("confirmImportButton")->isEnabled());
}

// An import into a quiz that has questions of the user's own is stored once the questions file
// names the imported questions: a later step that fails, or a folder sync that fails, leaves them
// stored, and the list and the dashboard count them at once, as a fresh start does. Only a failure
// before that keeps the page open with its report.
struct LateImportFailure {
    const char* name;
    const char* file;
    bool folderSync;  // the folder sync after the file's write fails, else the write itself
    bool stored;
    QStringList messages;

    // Prints only the case name, so a gtest failure names the failing case instead of dumping the
    // struct.
    friend void PrintTo(const LateImportFailure& c, std::ostream* out) { *out << c.name; }
};

class LateImportFailureTest : public ImportQuestionsTest,
                              public ::testing::WithParamInterface<LateImportFailure> {};

// One question of the user's own is saved first, so the user quiz files already exist when the
// import writes them. One failure is then injected into the confirm, and a fresh build from disk
// is compared with what the page, the list and the dashboard show.
TEST_P(LateImportFailureTest, PageAndDashboardShowWhatAFreshStartReads) {
    const LateImportFailure& c = GetParam();
    const QuizManager manager(AssetFolder(testing::installedAssets()), AppConfig::instance());
    LoadedQuiz own = manager.loadUserQuizContent(testing::shippedEntry());
    own.quiz.questions.push_back({.id = 10000,
                                  .questionCategoryId = testing::shippedQuiz().categories[0].id,
                                  .text = "Which port does SSH use?",
                                  .parameters = "author:user",
                                  .answers = {{1, true, "22", 0}, {2, false, "80", 0}}});
    manager.saveQuiz(own);
    // Rebuilt through the manager after the save, so the dashboard opens with the seeded question
    // included.
    m_quiz = manager.build(testing::shippedEntry()).quiz;
    router.go("/quiz-dashboard", m_quiz);
    settle();
    click(find<QWidget>("editQuestionsButton"));
    settle();
    click(find<QWidget>("importQuestionsButton"));
    settle();
    ASSERT_EQ(router.location(), "/import-questions");
    pickFixture("bom_before_first_header-simple.csv");
    runImport();
    {
        // Only one injector is made. Both live in this block, so they are gone before the fresh
        // build below reads the files back.
        std::optional<testing::FailingWrites> write;
        std::optional<testing::FailingSyncAfterWrite> sync;
        if (c.folderSync) {
            sync.emplace(c.file);
        } else {
            write.emplace(testing::FailingWrites::nextWriteOf(
                quizDataFolder(AppConfig::instance().path()) / c.file));
        }
        click(find<PrimaryButton>("confirmImportButton")->button());
        settle();
        // In the write cases `sync` is empty and the condition holds trivially; in the sync cases
        // it shows the failure really happened.
        ASSERT_TRUE(!sync || sync->failed()) << "the folder sync was asked for";
    }

    // 3 = the seeded question plus the fixture's two rows; 1 = the seeded question alone.
    const int stored = c.stored ? 3 : 1;
    const Quiz fresh = manager.build(testing::shippedEntry()).quiz;
    EXPECT_EQ(std::ranges::count_if(fresh.questions, &Question::isUserCreated), stored)
        << "as a fresh start reads them";
    EXPECT_EQ(bottomMessages(), c.messages);
    // When nothing was stored, the page keeps its report and shows the failure inline, and no
    // bottom message is expected.
    if (!c.stored) {
        EXPECT_EQ(router.location(), "/import-questions");
        EXPECT_THAT(errorText().toStdString(), HasSubstr("The questions could not be stored: "));
        return;
    }
    ASSERT_EQ(router.location(), "/edit-questions");
    EXPECT_EQ(testing::listedQuestions(currentPage()).size(), stored);
    // Back on the dashboard, the questions card must count the new questions without a restart.
    router.pop();
    settle();
    ASSERT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(find<QuestionsCard>("questionsCard")->userCount(), stored);
}

// Only a failed write of the questions file loses the import. A failed metadata write still keeps
// the questions and says nothing, and a failed folder sync of either file keeps them with a
// warning.
INSTANTIATE_TEST_SUITE_P(
    Steps, LateImportFailureTest,
    ::testing::Values(
        LateImportFailure{
            "TheQuestionsWrite", "NetworkingEssentials-en-questions.csv", false, false, {}},
        LateImportFailure{"TheQuestionsFolderSync",
                          "NetworkingEssentials-en-questions.csv",
                          true,
                          true,
                          {"The questions were imported, but they may not have been stored "
                           "safely."}},
        LateImportFailure{
            "TheMetadataWrite", "NetworkingEssentials-en-metadata.json", false, true, {}},
        LateImportFailure{"TheMetadataFolderSync",
                          "NetworkingEssentials-en-metadata.json",
                          true,
                          true,
                          {"The questions were imported, but they may not have been stored "
                           "safely."}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
