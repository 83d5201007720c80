// The quiz selection, reached directly and as the first page of an edition of several quizzes:
// the counts it shows and brings up to date, opening a quiz, creating one, and a created quiz's
// whole way from an empty name to a dashboard with its own exam settings and back out.

#include <gmock/gmock.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/authoring/create_quiz_dialog.h"
#include "app/authoring/quiz_card.h"
#include "app/authoring/quiz_selection_screen.h"
#include "app/dashboard/dashboard_screen.h"
#include "app/shell/app_router.h"
#include "app/shell/app_theme.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/primary_button.h"
#include "domain/config/app_config.h"
#include "domain/config/data_folders.h"
#include "domain/content/quiz_list_file.h"
#include "domain/support/file_reader.h"
#include "domain/support/json_reading.h"
#include "state/quiz_notifier.h"
#include "tests/app/authoring/authoring_test_support.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/failing_sync_after_write.h"
#include "tests/support/failing_writes.h"

namespace trainer {
namespace {

using ::testing::HasSubstr;

// The 15 columns of a stored questions file, written without a trailing line break.
const std::string kStoredHeader =
    "ID,CATEGORY,QUESTIONTYPE,DIFFICULTY,QUESTION,PARAMETERS,EXPLANATION,CORRECTANSWERS,ANSWER1,"
    "ANSWER2,ANSWER3,ANSWER4,ANSWER5,SCORE,MANDATORY";

// Each row starts with a line break, so rows append straight after the header. storedRow(10000,
// "author:user") gives "\r\n10000,1,SINGLE_CHOICE,MODERATE,Question
// 10000,author:user,0,1,Yes,No,,,,1,false", one field per header column.
std::string storedRow(int id, const std::string& parameters) {
    return "\r\n" + std::to_string(id) + ",1,SINGLE_CHOICE,MODERATE,Question " +
           std::to_string(id) + "," + parameters + ",0,1,Yes,No,,,,1,false";
}

// `shipped` fills numberOfQuestions and `own` fills numberOfUserQuestions, the two numbers a
// card's counts text is made from.
QuizListItem listEntry(int id, const std::string& name, int shipped, int own, bool editable) {
    return {.id = id,
            .quizname = name,
            .description = "About " + name,
            .numberOfQuestions = shipped,
            .numberOfUserQuestions = own,
            .allowEdit = editable};
}

// Fixture for the quiz selection. It shares a HandingFilePicker with the state, so a created quiz
// can take its first questions from a file.
class QuizSelectionTest : public testing::ScreenFixture {
protected:
    QuizSelectionTest() { state.provide(filePickerProvider, std::shared_ptr<FilePicker>(picker)); }

    // An edition of several quizzes over the same documents folder. Its content key is not the
    // one the shipped quiz is encrypted with, so only the user's own quizzes open in it.
    void useEditionOfSeveralQuizzes() {
        AppConfig::setInstanceForTesting(
            std::make_unique<AppConfig>("Lumora", AppConfig::instance().path()));
    }

    // All quiz files, the list included, live in the data folder under the current configuration's
    // path.
    std::filesystem::path quizFile(const std::string& name) const {
        return quizDataFolder(AppConfig::instance().path()) / name;
    }
    // The user's quiz list as it is stored, before the page loads it.
    void storeList(const std::vector<QuizListItem>& list) {
        Json json = Json::array();
        for (const QuizListItem& entry : list) {
            json.push_back(entry.toJson());
            // A quiz of the user's own has its metadata file; one without it is a deleted quiz.
            const auto metadata = quizFile(QuizManager::fileStem(entry) + "-metadata.json");
            // Id 8 never gets a metadata file written here. For other ids an existing metadata
            // file is left as it is.
            if (entry.id != 8 && !std::filesystem::exists(metadata)) {
                documents.folder().write(metadata, "{}");
            }
        }
        documents.folder().write(quizFile("quiz_list.json"), json.dump());
    }
    std::vector<QuizListItem> storedList() const {
        // Reads back what the page saved, so tests can check that changed counts and new quizzes
        // reach the disk.
        return parseQuizList(readFileBytes(quizFile("quiz_list.json")), "stored list");
    }
    QList<QuizCard*> cards() const { return currentPage()->findChildren<QuizCard*>("quizCard"); }
    // Returns null when no card has the name, which tests use to check that a quiz left the list.
    QuizCard* card(const std::string& name) const {
        for (QuizCard* card : cards()) {
            if (card->entry().quizname == name) {
                return card;
            }
        }
        return nullptr;
    }
    QuizSelectionScreen* selection() const {
        return qobject_cast<QuizSelectionScreen*>(currentPage());
    }
    CreateQuizDialog* createDialog() const {
        return openDialog<CreateQuizDialog>("createQuizDialog");
    }
    // The ASSERT ends only this helper, so callers check the route afterwards to see whether
    // creation went through.
    void createQuiz(const QString& name) {
        click(find<QWidget>("createQuizButton"));
        CreateQuizDialog* dialog = createDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->nameField()->setText(name);
        click(dialog->createButton());
        settle();
    }

    std::shared_ptr<testing::HandingFilePicker> picker =
        std::make_shared<testing::HandingFilePicker>();
};

// A quiz with shipped questions shows "shipped/own", and one without shows only its own count. A
// quiz not open to editing gets no edit button.
TEST_F(QuizSelectionTest, ShowsEachQuizWithItsCountsAndEditButton) {
    storeList({listEntry(8, "Networking Essentials", 120, 3, true),
               listEntry(20, "Own Quiz", 0, 4, true), listEntry(21, "Fixed Quiz", 5, 0, false)});
    router.go("/quiz-selection");
    // The body is expected visible before settle, so the page shows itself before its list
    // finishes loading.
    EXPECT_TRUE(find<QWidget>("quizSelectionBody")->isVisible());
    settle();

    ASSERT_EQ(cards().size(), 3);
    EXPECT_EQ(card("Networking Essentials")->countsText(), "120/3 questions");
    EXPECT_EQ(card("Own Quiz")->countsText(), "4 questions");
    EXPECT_EQ(card("Own Quiz")->descriptionText(), "About Own Quiz");
    EXPECT_NE(card("Own Quiz")->editButton(), nullptr);
    EXPECT_EQ(card("Fixed Quiz")->editButton(), nullptr);
    EXPECT_EQ(card("Own Quiz")->editButton()->accessibleName(), "Edit the quiz Own Quiz");
    EXPECT_TRUE(find<QWidget>("helpButton")->isVisible());
    saveScreenshots("quiz-selection");

    setLanguage("de");
    EXPECT_EQ(card("Networking Essentials")->countsText(), "120/3 Fragen");
}

// Only rows whose parameters contain "author:user" are counted, "note author:user" included, so
// the listed 0 becomes 2 and is saved. A header-only file and a missing file both leave the listed
// count as it was.
TEST_F(QuizSelectionTest, CountsOfOwnQuestionsComeFromTheStoredQuestionsFiles) {
    storeList({listEntry(8, "Networking Essentials", 206, 0, true),
               listEntry(20, "Header Only", 0, 6, true), listEntry(21, "No File", 0, 2, true)});
    documents.folder().write(quizFile("NetworkingEssentials-en-questions.csv"),
                             kStoredHeader + storedRow(1, "author:app") +
                                 storedRow(10000, "author:user") + storedRow(2, "author:app") +
                                 storedRow(10001, "note author:user") + storedRow(3, "author:app") +
                                 storedRow(4, "author:app") + storedRow(5, ""));
    documents.folder().write(quizFile("HeaderOnly-en-questions.csv"), kStoredHeader);
    router.go("/quiz-selection");
    settle();

    EXPECT_EQ(card("Networking Essentials")->countsText(), "206/2 questions");
    EXPECT_EQ(card("Header Only")->countsText(), "6 questions");
    EXPECT_EQ(card("No File")->countsText(), "2 questions");
    EXPECT_EQ(storedList().front().numberOfUserQuestions, 2) << "the changed count is saved";
}

// A language change and a theme change each trigger a recount from the stored file, without the
// page being opened again.
TEST_F(QuizSelectionTest, LanguageAndThemeChangesRecountTheOwnQuestions) {
    storeList({listEntry(8, "Networking Essentials", 206, 0, true)});
    router.go("/quiz-selection");
    settle();
    ASSERT_EQ(card("Networking Essentials")->countsText(), "206/0 questions");

    const auto storeOwn = [this](const std::string& rows) {
        documents.folder().write(quizFile("NetworkingEssentials-en-questions.csv"),
                                 kStoredHeader + rows);
    };
    storeOwn(storedRow(10000, "author:user"));
    setLanguage("de");
    EXPECT_EQ(card("Networking Essentials")->countsText(), "206/1 Fragen");

    storeOwn(storedRow(10000, "author:user") + storedRow(10001, "author:user"));
    AppTheme::apply(*qApp, AppTheme::darkTheme());
    settle();
    EXPECT_EQ(card("Networking Essentials")->countsText(), "206/2 Fragen");
    AppTheme::apply(*qApp, AppTheme::lightTheme());
    settle();
    EXPECT_EQ(storedList().front().numberOfUserQuestions, 2);
}

// Two reloads fail while the settings page is on top, yet no message shows until the selection is
// back on top, and then exactly one.
TEST_F(QuizSelectionTest, AReloadThatFailsUnderAnotherPageSaysSoOnlyOnceTheListIsBackOnTop) {
    storeList({listEntry(8, "Networking Essentials", 206, 0, true)});
    router.go("/quiz-selection");
    settle();
    router.push("/settings");
    settle();
    // The recount finds an own question, and the changed count cannot be saved.
    documents.folder().write(quizFile("NetworkingEssentials-en-questions.csv"),
                             kStoredHeader + storedRow(10000, "author:user"));
    // Every write to quiz_list.json fails while this object lives, to the end of the test.
    const testing::FailingWrites full(
        [](const std::filesystem::path& target) { return target.filename() == "quiz_list.json"; });

    setLanguage("de");
    EXPECT_EQ(bottomMessages().join("; ").toStdString(), "");
    AppTheme::apply(*qApp, AppTheme::darkTheme());
    settle();
    EXPECT_EQ(bottomMessages().join("; ").toStdString(), "");
    EXPECT_EQ(router.location(), "/settings");

    router.pop();
    settle();
    ASSERT_EQ(bottomMessages().size(), 1);
    EXPECT_TRUE(
        bottomMessages().front().startsWith(localisation.tr("quizSelection.loadError", QString())))
        << bottomMessages().front().toStdString();
    AppTheme::apply(*qApp, AppTheme::lightTheme());
    settle();
}

// An empty quiz gives a hint and no navigation. A double tap pushes the dashboard only once, so
// the stack holds two pages.
TEST_F(QuizSelectionTest, TapOpensTheDashboardUnlessTheQuizHasNoQuestion) {
    storeList(
        {listEntry(8, "Networking Essentials", 206, 0, true), listEntry(20, "Empty", 0, 0, true)});
    router.go("/quiz-selection");
    settle();

    click(card("Empty"));
    settle();
    EXPECT_EQ(bottomMessages(),
              QStringList{"This quiz has no questions yet. Add some with the edit button."});
    EXPECT_EQ(router.location(), "/quiz-selection");

    click(card("Networking Essentials"));
    click(card("Networking Essentials"));
    settle();
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(router.depth(), 2u) << "a double tap opens the quiz once";
    auto* dashboard = qobject_cast<DashboardScreen*>(currentPage());
    ASSERT_NE(dashboard, nullptr);
    EXPECT_EQ(dashboard->key().id, 8);
}

// A quiz whose content cannot be built is reported with a bottom message, and its card stays in
// the list.
TEST_F(QuizSelectionTest, QuizThatCannotBeBuiltStaysInTheList) {
    storeList({listEntry(30, "Broken", 3, 0, true)});
    router.go("/quiz-selection");
    settle();

    click(card("Broken"));
    settle();
    EXPECT_EQ(router.location(), "/quiz-selection");
    ASSERT_EQ(bottomMessages().size(), 1);
    EXPECT_THAT(bottomMessages().front().toStdString(),
                HasSubstr("The quiz could not be opened: "));
    EXPECT_NE(card("Broken"), nullptr);
}

// A blank name is refused inline in the dialog. A name that differs only in case from an existing
// quiz is refused with a bottom message, and the dialog stays open with its button usable again.
TEST_F(QuizSelectionTest, CreateDialogRefusesABlankOrTakenName) {
    router.go("/quiz-selection");
    settle();
    click(find<QWidget>("createQuizButton"));
    CreateQuizDialog* dialog = createDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->focusWidget(), dialog->nameField()) << "the field takes the focus";

    dialog->nameField()->setText("   ");
    click(dialog->createButton());
    settle();
    EXPECT_TRUE(dialog->findChild<QLabel*>("quizNameError")->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel*>("quizNameError")->text(), "Please enter a name.");
    // The list already holds one entry after the page loads, so a size of 1 means nothing was
    // added.
    EXPECT_EQ(storedList().size(), 1u) << "nothing created";

    dialog->nameField()->setText("networking essentials");
    click(dialog->createButton());
    settle();
    ASSERT_EQ(createDialog(), dialog) << "the dialog stays open";
    ASSERT_EQ(bottomMessages().size(), 1);
    EXPECT_THAT(bottomMessages().front().toStdString(),
                HasSubstr("The quiz could not be created: "));
    EXPECT_TRUE(dialog->createButton()->isEnabled());
    EXPECT_EQ(storedList().size(), 1u);
    EXPECT_EQ(router.location(), "/quiz-selection");
}

// The list names the new quiz once it is saved, also when its folder could not be synced: the
// dialog closes on the new quiz's settings, as after a creation that met no failure, and the page
// says that the quiz may not be stored safely.
TEST_F(QuizSelectionTest, CreationWhoseListCannotBeSyncedMakesTheQuizAndSaysSo) {
    router.go("/quiz-selection");
    settle();
    {
        // The creation's load of the list saves it once before the list takes the new quiz.
        const testing::FailingSyncAfterWrite listSync("quiz_list.json", 2);
        createQuiz("Cabling");
        ASSERT_TRUE(listSync.failed()) << "the list's sync was asked for";
    }

    EXPECT_EQ(router.location(), "/edit-quiz/9");
    EXPECT_EQ(createDialog(), nullptr);
    EXPECT_EQ(bottomMessages(),
              QStringList{"The quiz was created, but it may not have been stored safely."});
    EXPECT_EQ(storedList().back().quizname, "Cabling") << "a fresh load of the list names it";
}

// The create button is expected disabled right after the first click, so the second click adds no
// quiz and no page.
TEST_F(QuizSelectionTest, DoublePressOfCreateMakesOneQuiz) {
    router.go("/quiz-selection");
    settle();
    click(find<QWidget>("createQuizButton"));
    CreateQuizDialog* dialog = createDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->nameField()->setText("Cabling");
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->createButton()->isEnabled());
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    settle();

    EXPECT_EQ(router.location(), "/edit-quiz/9");
    EXPECT_EQ(router.depth(), 2u);
    const std::vector<QuizListItem> list = storedList();
    EXPECT_EQ(std::count_if(list.begin(), list.end(),
                            [](const QuizListItem& entry) { return entry.quizname == "Cabling"; }),
              1);
}

// An edition of several quizzes starts on the selection. A created quiz takes one imported and one
// hand-written question and its exam settings, opens with those settings, and is deleted with its
// questions file.
TEST_F(QuizSelectionTest, CreatedQuizTakesQuestionsOpensWithItsExamSettingsAndIsDeleted) {
    useEditionOfSeveralQuizzes();
    router.go("/start");
    settle();
    ASSERT_NE(selection(), nullptr) << "an edition of several quizzes starts with the selection";
    createQuiz("Firewall Basics");
    ASSERT_EQ(router.location(), "/edit-quiz/9");
    EXPECT_EQ(createDialog(), nullptr);
    const QuizListItem created = storedList().back();
    EXPECT_EQ(created.quizname, "Firewall Basics");
    EXPECT_EQ(created.numberOfQuestions, 0);

    // Its first questions come from a file, which also brings the categories.
    click(find<PrimaryButton>("editQuestionsButton")->button());
    settle();
    ASSERT_EQ(router.location(), "/edit-questions");
    click(find<IconButton>("importQuestionsButton"));
    settle();
    picker->file = PickedFile{
        "firewall-simple.csv",
        "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\n"
        "Filtering,single choice,Which rule order does a packet filter use?,1,First match,"
        "Last match\r\n"};
    click(find<PrimaryButton>("selectFileButton")->button());
    click(find<PrimaryButton>("importButton")->button());
    settle();
    click(find<PrimaryButton>("confirmImportButton")->button());
    settle();
    ASSERT_EQ(router.location(), "/edit-questions");

    // And one more written by hand.
    click(find<QWidget>("addQuestionButton"));
    settle();
    find<QPlainTextEdit>("questionTextField")
        ->setPlainText("Does a stateful firewall track connections?");
    QTest::keyClicks(find<QLineEdit>("answerField1"), "Yes");
    QTest::keyClicks(find<QLineEdit>("answerField2"), "No");
    click(find<QWidget>("correctAnswer1"));
    click(find<PrimaryButton>("saveQuestionButton")->button());
    settle();
    ASSERT_EQ(router.location(), "/edit-questions");
    EXPECT_EQ(testing::listedQuestions(currentPage()).size(), 2);

    // Its exam settings, saved from the settings editor.
    router.pop();
    settle();
    ASSERT_EQ(router.location(), "/edit-quiz/9");
    // These three controls set the exam time, the number of exam questions and the pass rate
    // checked on the started quiz below.
    click(find<QPushButton>("plusTenMinutes"));
    click(find<QPushButton>("examQuestions10"));
    find<QSlider>("passingRateSlider")->setValue(60);
    click(find<PrimaryButton>("saveQuizButton")->button());
    settle();
    ASSERT_NE(selection(), nullptr);
    EXPECT_EQ(card("Firewall Basics")->countsText(), "2 questions");

    // Opened, its start screen gets the quiz with those settings.
    click(card("Firewall Basics"));
    settle();
    ASSERT_EQ(router.location(), "/quiz-dashboard");
    settle();
    click(find<QWidget>("playButton"));
    settle();
    ASSERT_EQ(router.location(), "/start-quiz");
    // The start page gets the Quiz itself as its route argument; any_cast to a pointer yields null
    // if the argument holds another type.
    const Quiz* started = std::any_cast<Quiz>(&router.currentArgument());
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->questions.size(), 2u);
    EXPECT_EQ(started->timeForExam, 10);
    EXPECT_EQ(started->questionsInExam, 10);
    EXPECT_DOUBLE_EQ(started->percentageToPassExam, 60.0);

    // Deleted, it leaves the list.
    router.go("/quiz-selection");
    settle();
    click(card("Firewall Basics")->editButton());
    settle();
    click(find<IconButton>("deleteQuizButton"));
    auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr);
    click(dialog->confirmButton());
    settle();
    ASSERT_EQ(router.location(), "/quiz-selection");
    EXPECT_EQ(card("Firewall Basics"), nullptr);
    EXPECT_EQ(cards().size(), 1);
    EXPECT_FALSE(std::filesystem::exists(quizFile("FirewallBasics-en-questions.csv")));
}

}  // namespace
}  // namespace trainer
