// The import screen over the shipped quiz, with a file picker that hands over fixture files: the
// report of what a file would add, confirm storing it, and the refusals on the way.

#include <gmock/gmock.h>

#include <QLabel>
#include <QPushButton>

#include "app/authoring/edit_questions_screen.h"
#include "app/authoring/import_questions_screen.h"
#include "app/shell/app_theme.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/card.h"
#include "app/widgets/contrast.h"
#include "app/widgets/primary_button.h"
#include "domain/content/quiz_keys.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/file_reader.h"
#include "state/quiz_notifier.h"
#include "tests/app/authoring/authoring_test_support.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/app/support/widget_probes.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::HasSubstr;

class ImportQuestionsTest : public testing::ScreenFixture {
protected:
    ImportQuestionsTest() {
        state.provide(filePickerProvider, std::shared_ptr<FilePicker>(picker));
    }

    // The quiz's own questions list, opened as the dashboard opens it, then the import page.
    void openImport() {
        m_quiz = testing::shippedQuiz();
        router.go("/edit-questions", RouteArguments{{"quizItem", dashboardKey(m_quiz)}});
        settle();
        click(find<QWidget>("importQuestionsButton"));
        settle();
        ASSERT_EQ(router.location(), "/import-questions");
    }
    void pick(const std::string& name, const std::string& bytes) {
        picker->file = PickedFile{name, bytes};
        click(find<PrimaryButton>("selectFileButton")->button());
        settle();
    }
    void pickFixture(const std::string& name) {
        pick(name, readFileBytes(testing::fixturePath(std::filesystem::path("import") / name)));
    }
    void runImport() {
        click(find<PrimaryButton>("importButton")->button());
        settle();
    }
    QStringList reportLines(const char* name) const {
        return testing::labelTexts(find<QWidget>("importReport"), name);
    }
    QString errorText() const {
        auto* card = find<QWidget>("importErrorCard");
        return card->isVisible() ? find<QLabel>("importError")->text() : QString();
    }

    std::shared_ptr<testing::HandingFilePicker> picker =
        std::make_shared<testing::HandingFilePicker>();
    Quiz m_quiz;
};

TEST_F(ImportQuestionsTest, ReportOfAFileThenConfirmStoresItsQuestions) {
    openImport();
    EXPECT_FALSE(find<PrimaryButton>("importButton")->isEnabled()) << "no file chosen yet";

    pickFixture("bom_before_first_header-simple.csv");
    EXPECT_EQ(picker->texts.filter, "CSV files (*.csv)");
    EXPECT_EQ(find<QLabel>("pickedFileName")->text(), "bom_before_first_header-simple.csv");
    EXPECT_EQ(find<QLabel>("pickedFileFormat")->text(), "Format: SIMPLE");
    EXPECT_FALSE(find<QWidget>("selectFileButton")->isVisible());
    runImport();

    EXPECT_EQ(reportLines("importMessage"), QStringList{"Import successful"});
    EXPECT_EQ(reportLines("importDetail"),
              (QStringList{"Total rows processed: 2", "Questions imported: 2",
                           "New categories created: Übertragung, Adressen"}));
    EXPECT_TRUE(reportLines("importErrorLine").isEmpty());
    EXPECT_NE(find<QWidget>("importSucceeded"), nullptr);
    EXPECT_TRUE(errorText().isEmpty());
    EXPECT_TRUE(find<PrimaryButton>("confirmImportButton")->isEnabled());
    saveScreenshots("import-report");

    click(find<PrimaryButton>("confirmImportButton")->button());
    settle();

    ASSERT_EQ(router.location(), "/edit-questions") << "the import page closed";
    EXPECT_EQ(
        testing::labelTexts(currentPage(), "questionTitle"),
        (QStringList{"Welche Schicht prüft mit einer Prüfsumme, ob ein Rahmen fehlerfrei ankam?",
                     "Wie groß ist eine IPv4-Adresse?"}));
    EXPECT_EQ(testing::labelTexts(currentPage(), "questionCategory"),
              (QStringList{"Category: Übertragung", "Category: Adressen"}));
    const std::string stored = testing::storedQuestions(QuizManager::fileStem(m_quiz.name, "en"));
    EXPECT_THAT(stored, HasSubstr("Wie groß ist eine IPv4-Adresse?"));
    EXPECT_THAT(stored, HasSubstr("author:user"));
    EXPECT_EQ(state.read(quizProvider(dashboardKey(m_quiz))).value().quiz.questions.size(),
              m_quiz.questions.size() + 2);
}

TEST_F(ImportQuestionsTest, DoublePressOfConfirmStoresAndClosesOnce) {
    openImport();
    pickFixture("bom_before_first_header-simple.csv");
    runImport();
    QPushButton* confirm = find<PrimaryButton>("confirmImportButton")->button();
    QTest::mouseClick(confirm, Qt::LeftButton);
    EXPECT_FALSE(confirm->isEnabled()) << "busy until the questions are stored";
    EXPECT_FALSE(find<QPushButton>("cancelImportButton")->isEnabled());
    QTest::mouseClick(confirm, Qt::LeftButton);
    settle();

    EXPECT_EQ(router.location(), "/edit-questions");
    EXPECT_EQ(router.depth(), 1u) << "only the import page closed";
    EXPECT_EQ(testing::labelTexts(currentPage(), "questionTitle").size(), 2);
}

TEST_F(ImportQuestionsTest, FileWhoseNameAnnouncesNoFormatIsRefusedBeforeReading) {
    openImport();
    pick("questions.csv", "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\n");

    EXPECT_EQ(errorText(), "This file cannot be imported: its name must end in \"-simple.csv\".");
    EXPECT_FALSE(find<QWidget>("pickedFileCard")->isVisible());
    EXPECT_FALSE(find<PrimaryButton>("importButton")->isEnabled());

    pick("questions-simple.csv",
         "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\n"
         "Routing,,Q,1,A,B\r\n");
    EXPECT_TRUE(errorText().isEmpty()) << "a usable file clears the error";
    EXPECT_TRUE(find<PrimaryButton>("importButton")->isEnabled());
}

TEST_F(ImportQuestionsTest, EveryRowRejectedShowsTheReportAndCannotBeConfirmed) {
    openImport();
    pick("rejected-simple.csv",
         "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\n"
         "Routing,,First,two,A,B\r\nRouting,,Second,0,A,B\r\n");
    runImport();

    EXPECT_EQ(reportLines("importMessage"), QStringList{"Import completed with errors"});
    EXPECT_EQ(reportLines("importErrorLine"),
              (QStringList{"• Row 1: Invalid correct answer index",
                           "• Row 2: Invalid correct answer index"}));
    EXPECT_EQ(errorText(), "Import completed with errors");
    EXPECT_FALSE(find<PrimaryButton>("confirmImportButton")->isEnabled());

    click(find<QPushButton>("cancelImportButton"));
    EXPECT_EQ(find<QWidget>("importReport"), nullptr);
    EXPECT_TRUE(find<QWidget>("selectFileButton")->isVisible());
    EXPECT_EQ(errorText(), "Import completed with errors") << "until the next file is chosen";
}

TEST_F(ImportQuestionsTest, RejectedRowsBesideImportedOnesShowTheWarningMark) {
    openImport();
    pick("partly-simple.csv",
         "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\n"
         "Routing,,First,1,A,B\r\nRouting,,Second,0,A,B\r\n");
    runImport();

    EXPECT_EQ(reportLines("importMessage"), QStringList{"Import completed with errors"});
    EXPECT_EQ(reportLines("importErrorLine"), QStringList{"• Row 2: Invalid correct answer index"});
    EXPECT_EQ(find<QWidget>("importSucceeded"), nullptr);
    for (const ThemeData* theme : {&AppTheme::lightTheme(), &AppTheme::darkTheme()}) {
        AppTheme::apply(*qApp, *theme);
        settle();
        auto* mark = find<QLabel>("importWarning");
        ASSERT_NE(mark, nullptr);
        EXPECT_GE(contrastRatio(testing::mostContrastingPixel(*mark, theme->colors.surface),
                                theme->colors.surface),
                  kGraphicContrast)
            << (theme->isDark ? "dark" : "light");
    }
    AppTheme::apply(*qApp, AppTheme::lightTheme());
    saveScreenshots("import-report-with-rejected-rows");
}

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

}  // namespace
}  // namespace trainer
