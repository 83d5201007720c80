// The quiz settings editor over the shipped quiz and over quizzes the user created: what it shows,
// what its controls change, what a save writes and who reads it, and the ways out.

#include <gmock/gmock.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "app/authoring/edit_quiz_screen.h"
#include "app/authoring/question_count_dialog.h"
#include "app/authoring/quiz_card.h"
#include "app/shell/app_router.h"
#include "app/widgets/bottom_message.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/primary_button.h"
#include "domain/config/app_config.h"
#include "domain/config/data_folders.h"
#include "domain/content/encryption_utils.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/file_reader.h"
#include "domain/training/exam_settings_reader.h"
#include "tests/app/authoring/authoring_test_support.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/failing_saves.h"
#include "tests/support/failing_sync_after_write.h"
#include "tests/support/failing_writes.h"

namespace trainer {
namespace {

using ::testing::HasSubstr;

// Helpers on top of the screen fixture. They resolve files in the quiz data folder under the
// configured app path, open an editor page by route and read the quiz list again. Every file
// expectation below goes through quizFile, so the tests look in the same folder the screen writes
// to.
class EditQuizTest : public testing::ScreenFixture {
protected:
    std::filesystem::path quizFile(const std::string& name) const {
        return quizDataFolder(AppConfig::instance().path()) / name;
    }
    // Writes quiz 8's exam-settings file before the page opens, so the page opened next shows
    // these values.
    void writeExamSettings(const std::string& json) {
        documents.folder().write(quizFile("quiz_8-metadata.json"), json);
    }
    // Navigates, then settles so the page is built before it is inspected. Returns null when the
    // route produced no EditQuizScreen, as for "/edit-quiz/abc".
    EditQuizScreen* open(const std::string& location) {
        router.go(location);
        settle();
        return qobject_cast<EditQuizScreen*>(currentPage());
    }
    // Loads the list afresh on each call rather than using the screen's copy, so the checks see
    // what a new start would read. When the id is absent it returns a default item, and callers
    // detect presence by comparing its id with the one they asked for.
    QuizListItem listed(int id) const {
        for (const QuizListItem& entry : AppRouter::quizListManager()->loadQuizList()) {
            if (entry.id == id) {
                return entry;
            }
        }
        return {};
    }
};

// The shipped quiz 8 with settings of 7 minutes, 40 questions and 72.5 percent. Each control
// changes both its label and the quiz the screen holds.
TEST_F(EditQuizTest, ShowsTheSettingsAndItsControlsChangeThem) {
    writeExamSettings(
        R"({"time_for_exam": 7, "questions_in_exam": 40, "percentage_to_pass_exam": 72.5})");
    EditQuizScreen* screen = open("/edit-quiz/8");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->quiz().has_value());
    EXPECT_EQ(find<QLabel>("quizName")->text(), "Networking Essentials");
    // 72.5 percent in the file shows as 73%, so the label rounds the stored percentage rather than
    // truncating it.
    EXPECT_EQ(find<QLabel>("passingRateValue")->text(), "73%");
    EXPECT_FALSE(find<QRadioButton>("language_en")->isEnabled())
        << "shipped content exists in one language";
    EXPECT_TRUE(find<QRadioButton>("language_en")->isChecked());
    EXPECT_TRUE(find<QLabel>("languageNote")->isVisible());
    saveScreenshots("quiz-settings");

    // 42 snaps to 40. The quiz then holds 40.0 too, so the snapped value is what reaches the
    // settings, not the raw slider input.
    find<QSlider>("passingRateSlider")->setValue(42);
    EXPECT_EQ(find<QSlider>("passingRateSlider")->value(), 40) << "snaps to a multiple of 5";
    EXPECT_EQ(find<QLabel>("passingRateValue")->text(), "40%");
    EXPECT_DOUBLE_EQ(screen->quiz()->percentageToPassExam, 40.0);

    EXPECT_EQ(find<QLabel>("timeLimitValue")->text(), "7 min");
    // At 7 minutes one minute less is allowed, but ten less would go below zero, so that button is
    // disabled.
    EXPECT_TRUE(find<QPushButton>("minusOneMinute")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("minusTenMinutes")->isEnabled());
    click(find<QPushButton>("plusTenMinutes"));
    EXPECT_EQ(screen->quiz()->timeForExam, 17);
    // 7 + 10 = 17, and 17 single decrements reach exactly 0. Zero shows as "No time limit" and
    // disables both decrease buttons.
    for (int i = 0; i < 17; ++i) {
        click(find<QPushButton>("minusOneMinute"));
    }
    EXPECT_EQ(find<QLabel>("timeLimitValue")->text(), "No time limit");
    EXPECT_FALSE(find<QPushButton>("minusOneMinute")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("minusTenMinutes")->isEnabled());

    // 40 matches no preset, so no preset button starts checked.
    for (const char* name :
         {"examQuestions10", "examQuestions25", "examQuestions50", "examQuestions100"}) {
        EXPECT_FALSE(find<QPushButton>(name)->isChecked()) << name << ": 40 is none of them";
    }
    click(find<QPushButton>("examQuestions25"));
    EXPECT_EQ(screen->quiz()->questionsInExam, 25);
    EXPECT_TRUE(find<QPushButton>("examQuestions25")->isChecked());
    // The presets act as one exclusive group: checking 50 unchecks 25.
    click(find<QPushButton>("examQuestions50"));
    EXPECT_FALSE(find<QPushButton>("examQuestions25")->isChecked());

    // A language switch while the page is open retranslates its labels, button texts and
    // accessible names in place.
    setLanguage("de");
    EXPECT_EQ(find<QLabel>("timeLimitValue")->text(), "Kein Zeitlimit");
    EXPECT_EQ(find<QRadioButton>("language_de")->text(), "Deutsch");
    EXPECT_EQ(find<QPushButton>("plusTenMinutes")->accessibleName(), "10 Minuten mehr");
}

// The custom count dialog. The shipped quiz accepts 1 to 206. An empty quiz rejects every number
// with its own message.
TEST_F(EditQuizTest, CustomNumberOfQuestionsTakesOnlyAWholeNumberTheQuizCanFill) {
    const QuizListItem empty = AppRouter::quizListManager()->createNewQuiz("Empty");
    const QString notANumber = "Enter a whole number, such as 20.";
    const QString range = "Enter a whole number from 1 to 206.";
    const QString noQuestions = "The quiz has no questions yet.";
    struct Case {
        int quizId;
        QString typed;
        QString error;  // empty: the number is taken and the dialog closes
    };
    // Order matters in the checks. "forty" in the empty quiz still gets the whole-number message,
    // so the text is parsed before the quiz's question count is consulted. " 42 " is taken, so
    // surrounding spaces are trimmed.
    for (const Case& test :
         {Case{8, "forty", notANumber}, Case{8, "12.5", notANumber}, Case{8, "0", range},
          Case{8, "207", range}, Case{8, " 42 ", {}}, Case{empty.id, "forty", notANumber},
          Case{empty.id, "5", noQuestions}}) {
        SCOPED_TRACE(test.typed.toStdString() + " in quiz " + std::to_string(test.quizId));
        // A fresh page per case, so no case sees the state a previous case left.
        EditQuizScreen* screen = open("/edit-quiz/" + std::to_string(test.quizId));
        ASSERT_NE(screen, nullptr);
        QuestionCountDialog* dialog = screen->showQuestionCountDialog();
        dialog->field()->setText(test.typed);
        // Return in the field submits the typed text. A rejected text leaves the dialog open with
        // the error shown.
        QTest::keyClick(dialog->field(), Qt::Key_Return);
        settle();
        const bool open = openDialog<QuestionCountDialog>("questionCountDialog") != nullptr;
        EXPECT_EQ(open, !test.error.isEmpty());
        if (open) {
            EXPECT_EQ(dialog->findChild<QLabel*>("questionCountError")->text(), test.error);
            // Closes the still-open dialog so the next case starts without one.
            dialog->reject();
            settle();
        } else {
            // Only the " 42 " case gets here, which is why the number is fixed.
            EXPECT_EQ(screen->quiz()->questionsInExam, 42);
        }
    }
}

// The back arrow discards every change. Neither settings file exists before or after.
TEST_F(EditQuizTest, BackArrowAfterChangesWritesNothing) {
    // go then push, so that back has the quiz selection to return to.
    router.go("/quiz-selection");
    router.push("/edit-quiz/8");
    settle();
    click(find<QPushButton>("plusTenMinutes"));
    click(find<QPushButton>("examQuestions10"));
    find<QSlider>("passingRateSlider")->setValue(90);
    click(find<CustomAppBar>("customAppBar")->backButton());
    settle();

    EXPECT_EQ(router.location(), "/quiz-selection");
    EXPECT_FALSE(std::filesystem::exists(quizFile("quiz_8-metadata.json")));
    EXPECT_FALSE(std::filesystem::exists(quizFile("NetworkingEssentials-en-metadata.json")));
}

// Save from the shipped default of 60 minutes: plus ten gives 70. The editor closes, and the built
// quiz reads the saved values.
TEST_F(EditQuizTest, SaveWritesTheSettingsThatTheQuizThenHas) {
    router.go("/quiz-selection");
    router.push("/edit-quiz/8");
    settle();
    click(find<QPushButton>("plusTenMinutes"));
    click(find<QPushButton>("examQuestions25"));
    find<QSlider>("passingRateSlider")->setValue(85);
    click(find<PrimaryButton>("saveQuizButton")->button());
    settle();

    EXPECT_EQ(router.location(), "/quiz-selection") << "the editor closed";
    // Byte-exact: no spaces, keys in this order, and the percentage written with a decimal as
    // 85.0.
    EXPECT_EQ(readFileBytes(quizFile("quiz_8-metadata.json")),
              R"({"time_for_exam":70,"questions_in_exam":25,"percentage_to_pass_exam":85.0})");
    // The question editor's choices stay those of the quiz.
    const std::string metadata = readFileBytes(quizFile("NetworkingEssentials-en-metadata.json"));
    EXPECT_THAT(metadata,
                HasSubstr(R"("allowed_question_types":["single_choice","multiple_choice"])"));
    EXPECT_THAT(metadata, HasSubstr(R"("max_number_of_answers":5)"));
    // Built anew from the files, so the values prove the written file is what the quiz is built
    // from.
    const Quiz built = testing::shippedQuiz();
    EXPECT_EQ(built.timeForExam, 70);
    EXPECT_EQ(built.questionsInExam, 25);
    EXPECT_DOUBLE_EQ(built.percentageToPassExam, 85.0);
}

// An unknown id leaves the page at its route with one error line in the loading stack and no
// delete button.
TEST_F(EditQuizTest, QuizThatCannotBeLoadedShowsOneLineAndStays) {
    open("/edit-quiz/99");
    auto* body = find<LoadingStack>("editQuizBody");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->showsError());
    EXPECT_EQ(body->errorText(), "The quiz list holds no quiz with the id 99.");
    EXPECT_EQ(router.location(), "/edit-quiz/99");
    EXPECT_FALSE(find<QWidget>("deleteQuizButton")->isVisible());

    // A non-numeric id yields no editor page at all, while a missing id opens one for id 0.
    EXPECT_EQ(open("/edit-quiz/abc"), nullptr) << "an id that is not a number is no page";
    EXPECT_NE(open("/edit-quiz"), nullptr) << "no id reads as 0";
    EXPECT_EQ(find<LoadingStack>("editQuizBody")->errorText(),
              "The quiz list holds no quiz with the id 0.");
}

// The same failed deletion twice. On the second round another page covers the editor before the
// deletion's outcome is handled, and then no message appears.
TEST_F(EditQuizTest, FailedDeletionIsToldOnlyWhileThePageIsShown) {
    const auto quizList = AppRouter::quizListManager();
    for (const bool coveredMeanwhile : {false, true}) {
        SCOPED_TRACE(coveredMeanwhile ? "covered by another page" : "still shown");
        const QuizListItem doomed = quizList->createNewQuiz("Doomed");
        router.go("/quiz-selection");
        router.push("/edit-quiz/" + std::to_string(doomed.id));
        settle();
        // Gone from the list behind the page's back: the deletion fails.
        quizList->deleteQuiz(doomed.id);
        click(find<QWidget>("deleteQuizButton"));
        click(openDialog<ConfirmDialog>("confirmDialog")->confirmButton());
        if (coveredMeanwhile) {
            // Pushed before settle, so the deletion's result arrives while the help page covers
            // the editor.
            router.push("/help", std::string("edit-quiz"));
        }
        settle();

        if (coveredMeanwhile) {
            EXPECT_TRUE(bottomMessages().isEmpty()) << bottomMessages().join("").toStdString();
            EXPECT_EQ(router.location(), "/help");
        } else {
            EXPECT_EQ(bottomMessages(), QStringList{"Error deleting quiz: Quiz not found"});
            EXPECT_EQ(router.location(), "/edit-quiz/" + std::to_string(doomed.id));
        }
        // Clears any shown message so the next round counts its messages from none.
        BottomMessageQueue::hideCurrent(&host);
    }
}

// A deletion that fails part-way, for the table below, and what the page then says.
struct FailedDeletion {
    const char* name;
    std::optional<testing::SaveFailure> failure;  // none: a folder stands at the questions file
    // Whether the quiz's list entry is gone afterwards, which decides where the router ends up.
    bool deleted;
    QString message;  // its start

    // Makes gtest print each case by its name.
    friend void PrintTo(const FailedDeletion& c, std::ostream* out) { *out << c.name; }
};

class FailedDeletionTest : public EditQuizTest,
                           public ::testing::WithParamInterface<FailedDeletion> {};

// Once the list no longer names the quiz, the next start shows it no more: the page treats it as
// deleted, whatever failed after the list's save, and says what.
TEST_P(FailedDeletionTest, PageShowsWhatTheNextStartReads) {
    // Each case creates its own quiz, so the quizzes and file names of different cases never meet.
    const FailedDeletion& c = GetParam();
    const QuizListItem doomed = AppRouter::quizListManager()->createNewQuiz("Doomed");
    const std::string location = "/edit-quiz/" + std::to_string(doomed.id);
    router.go("/quiz-selection");
    router.push(location);
    settle();
    // With no save failure injected, the questions file is replaced by a folder holding a file, so
    // removing the quiz's files fails after the list is saved.
    if (!c.failure) {
        const std::filesystem::path questions = quizFile("Doomed-en-questions.csv");
        std::filesystem::remove(questions);
        documents.folder().write(questions / "kept.txt", "mine");
    }
    click(find<QWidget>("deleteQuizButton"));
    {
        // The injected failure lasts only for the confirm click and the first settle. The second
        // settle and the fresh list load run with saves working again.
        std::optional<testing::FailingSaves> failing;
        if (c.failure) {
            failing.emplace(*c.failure);
        }
        click(openDialog<ConfirmDialog>("confirmDialog")->confirmButton());
        settle();
    }
    settle();

    // Presence is judged by a fresh load of the list, which is what the next start reads.
    EXPECT_EQ(listed(doomed.id).id == doomed.id, !c.deleted) << "a fresh load of the list";
    EXPECT_EQ(router.location(), c.deleted ? "/quiz-selection" : location);
    ASSERT_EQ(bottomMessages().size(), 1);
    EXPECT_TRUE(bottomMessages().front().startsWith(c.message))
        << bottomMessages().front().toStdString();
    if (c.deleted) {
        // After a deletion the current page is the quiz selection, and none of its cards may show
        // the deleted id.
        for (const QuizCard* card : currentPage()->findChildren<QuizCard*>("quizCard")) {
            EXPECT_NE(card->entry().id, doomed.id) << "the selection no longer offers it";
        }
        // In the program's window the pages lie below the message; the fixture's host holds
        // both, so the page shown after it would cover it in the picture.
        auto* message = host.findChild<QWidget*>("bottomMessage", Qt::FindDirectChildrenOnly);
        ASSERT_NE(message, nullptr);
        message->raise();
        saveScreenshots(QString("quiz-deleted-") + c.name);
    }
}

// A failed write before the rename leaves the list unchanged, so the quiz stays and an error is
// shown. Once the list is replaced, a failed folder sync or a leftover file still counts as
// deleted, with a warning.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedDeletionTest,
    ::testing::Values(
        FailedDeletion{"WriteFailsBeforeTheRename", testing::SaveFailure::fileNotReplaced, false,
                       "Error deleting quiz: "},
        FailedDeletion{"FolderSyncFailsAfterTheRename", testing::SaveFailure::folderNotSynced, true,
                       "The quiz was deleted, but the deletion may not have been stored safely."},
        FailedDeletion{"AFileCannotBeRemoved", std::nullopt, true,
                       "The quiz was deleted, but some of its files could not be removed."}),
    [](const auto& info) { return std::string(info.param.name); });

// leave() runs between the confirm click and settle, so the confirmed deletion has not run yet
// when the page is covered or closed. The quiz and its metadata file must then remain.
TEST_F(EditQuizTest, ConfirmedDeletionIsDroppedWhenThePageIsCoveredOrClosedBeforeItRuns) {
    const auto quizList = AppRouter::quizListManager();
    // Two ways of leaving the page: pushing help covers it, and popping closes it.
    const std::vector<std::pair<const char*, std::function<void()>>> meanwhile{
        {"covered by another page", [this] { router.push("/help", std::string("edit-quiz")); }},
        {"closed", [this] { router.pop(); }},
    };
    for (const auto& [name, leave] : meanwhile) {
        SCOPED_TRACE(name);
        // A distinct name per round, so each quiz has its own file stem.
        const QuizListItem kept = quizList->createNewQuiz(std::string("Kept ") + name);
        router.go("/quiz-selection");
        router.push("/edit-quiz/" + std::to_string(kept.id));
        settle();
        click(find<QWidget>("deleteQuizButton"));
        click(openDialog<ConfirmDialog>("confirmDialog")->confirmButton());
        leave();
        settle();

        EXPECT_EQ(listed(kept.id).id, kept.id) << "the quiz is still listed";
        EXPECT_TRUE(
            std::filesystem::exists(quizFile(QuizManager::fileStem(kept) + "-metadata.json")));
    }
}

// A save of the settings (of the shipped quiz) or of the language (of a quiz of the user's own)
// that fails one way or the other: the page shows what the next start reads.
struct FailedSettingsSave {
    const char* name;
    bool language;  // else the exam settings
    // everyWrite and everyFolderSync apply to every save. theListsFolderSync fails only the folder
    // sync that follows a write of the quiz list.
    enum class Failure { everyWrite, everyFolderSync, theListsFolderSync } failure;
    // Whether the next start reads the change, which also decides whether the editor closes.
    bool stored;
    QString message;  // its start

    friend void PrintTo(const FailedSettingsSave& c, std::ostream* out) { *out << c.name; }
};

class FailedSettingsSaveTest : public EditQuizTest,
                               public ::testing::WithParamInterface<FailedSettingsSave> {};

TEST_P(FailedSettingsSaveTest, PageShowsWhatTheNextStartReads) {
    using Failure = FailedSettingsSave::Failure;
    const FailedSettingsSave& c = GetParam();
    // The language case needs a quiz the user created, since the shipped quiz's language buttons
    // are disabled.
    const int quizId = c.language ? AppRouter::quizListManager()->createNewQuiz("Alpha").id
                                  : testing::shippedEntry().id;
    const std::string location = "/edit-quiz/" + std::to_string(quizId);
    router.go("/quiz-selection");
    router.push(location);
    settle();
    if (c.language) {
        click(find<QRadioButton>("language_de"));
    } else {
        click(find<QPushButton>("plusTenMinutes"));
    }
    {
        std::optional<testing::FailingSaves> failing;
        std::optional<testing::FailingSyncAfterWrite> listSync;
        if (c.failure == Failure::theListsFolderSync) {
            // The move's load of the list saves it once before the move switches it.
            listSync.emplace("quiz_list.json", 2);
        } else {
            failing.emplace(c.failure == Failure::everyWrite
                                ? testing::SaveFailure::fileNotReplaced
                                : testing::SaveFailure::folderNotSynced);
        }
        click(find<PrimaryButton>("saveQuizButton")->button());
        settle();
        // Makes sure the injected list-sync failure was actually reached, so the case cannot pass
        // without it.
        ASSERT_TRUE(!listSync || listSync->failed()) << "the list's sync was asked for";
    }
    settle();

    if (c.language) {
        EXPECT_EQ(listed(quizId).language, c.stored ? "de" : "en") << "a fresh load of the list";
        EXPECT_EQ(std::filesystem::exists(quizFile("Alpha-de-metadata.json")), c.stored);
    } else {
        // 60 is the shipped time before the ten minutes were added.
        EXPECT_EQ(testing::shippedQuiz().timeForExam, c.stored ? 70 : 60) << "a fresh build";
    }
    EXPECT_EQ(router.location(), c.stored ? "/quiz-selection" : location);
    ASSERT_EQ(bottomMessages().size(), 1);
    EXPECT_TRUE(bottomMessages().front().startsWith(c.message))
        << bottomMessages().front().toStdString();
}

// Settings whose writes fail are not stored, while a failed folder sync after them only warns. A
// language move whose new copies cannot be synced leaves the list in English with no German
// metadata. A move whose list sync alone fails stands, with a warning.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedSettingsSaveTest,
    ::testing::Values(
        FailedSettingsSave{"SettingsWhoseWritesFail", false,
                           FailedSettingsSave::Failure::everyWrite, false, "Error saving quiz: "},
        FailedSettingsSave{"SettingsWhoseFolderSyncsFail", false,
                           FailedSettingsSave::Failure::everyFolderSync, true,
                           "The quiz settings were changed, but they may not have been stored "
                           "safely."},
        FailedSettingsSave{"LanguageWhoseCopiesCannotBeSynced", true,
                           FailedSettingsSave::Failure::everyFolderSync, false,
                           "Error saving quiz: "},
        FailedSettingsSave{"LanguageWhoseListCannotBeSynced", true,
                           FailedSettingsSave::Failure::theListsFolderSync, true,
                           "The quiz settings were changed, but they may not have been stored "
                           "safely."}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings editor writes two files, the exam settings and the quiz's metadata. Whichever step
// fails, the start screen (the built quiz) and the readiness (the statistics engine's exam
// settings) read the same settings afterwards, and the page says what they read.
struct SettingsFileFailure {
    const char* name;
    const char* file;
    bool folderSync;  // the folder sync after the file's write fails, else the write itself
    bool stored;
    QString message;  // its start; empty for none

    friend void PrintTo(const SettingsFileFailure& c, std::ostream* out) { *out << c.name; }
};

class SettingsFileFailureTest : public EditQuizTest,
                                public ::testing::WithParamInterface<SettingsFileFailure> {};

// Both readers of the exam time must agree after each kind of failure, and the page's message and
// route must match what they read.
TEST_P(SettingsFileFailureTest, StartScreenAndReadinessReadTheSameSettings) {
    const SettingsFileFailure& c = GetParam();
    router.go("/quiz-selection");
    router.push("/edit-quiz/8");
    settle();
    click(find<QPushButton>("plusTenMinutes"));
    {
        // Either the next write of the named file fails, or the folder sync after writing it does.
        std::optional<testing::FailingWrites> write;
        std::optional<testing::FailingSyncAfterWrite> sync;
        if (c.folderSync) {
            sync.emplace(c.file);
        } else {
            write.emplace(testing::FailingWrites::nextWriteOf(quizFile(c.file)));
        }
        click(find<PrimaryButton>("saveQuizButton")->button());
        settle();
        ASSERT_TRUE(!sync || sync->failed()) << "the folder sync was asked for";
    }
    settle();

    const int minutes = c.stored ? 70 : 60;
    EXPECT_EQ(testing::shippedQuiz().timeForExam, minutes) << "as the start screen reads it";
    // Reads the exam settings straight from the data folder, the installed assets and the content
    // key inputs, independently of the page and of the built quiz.
    const ExamSettingsSources sources{quizDataFolder(AppConfig::instance().path()),
                                      AssetFolder(testing::installedAssets()),
                                      contentKeyInputs(AppConfig::instance())};
    EXPECT_EQ(readExamSettings(8, true, sources, {}).timeForExam, minutes)
        << "as the readiness measures against it";
    EXPECT_EQ(router.location(), c.stored ? "/quiz-selection" : "/edit-quiz/8");
    if (c.message.isEmpty()) {
        EXPECT_EQ(bottomMessages(), QStringList{});
    } else {
        ASSERT_EQ(bottomMessages().size(), 1);
        EXPECT_TRUE(bottomMessages().front().startsWith(c.message))
            << bottomMessages().front().toStdString();
    }
}

// Only the exam-settings write decides the time. A failed metadata write still leaves 70 minutes
// stored and no message at all. Either folder sync failing keeps the change but warns.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileFailureTest,
    ::testing::Values(
        SettingsFileFailure{"TheExamSettingsWrite", "quiz_8-metadata.json", false, false,
                            "Error saving quiz: "},
        SettingsFileFailure{"TheExamSettingsFolderSync", "quiz_8-metadata.json", true, true,
                            "The quiz settings were changed, but they may not have been stored "
                            "safely."},
        SettingsFileFailure{"TheMetadataWrite", "NetworkingEssentials-en-metadata.json", false,
                            true, ""},
        SettingsFileFailure{"TheMetadataFolderSync", "NetworkingEssentials-en-metadata.json", true,
                            true,
                            "The quiz settings were changed, but they may not have been stored "
                            "safely."}),
    [](const auto& info) { return std::string(info.param.name); });

// A move to another language that stands, with the exam settings after it not stored: the page
// says that the quiz moved and stays open with the changes, and a save again stores them.
TEST_F(EditQuizTest, MoveWhoseSettingsFailSaysThatTheQuizMoved) {
    // The exam-settings write fails once, after the move to German has gone through.
    const QuizListItem alpha = AppRouter::quizListManager()->createNewQuiz("Alpha");
    const std::string location = "/edit-quiz/" + std::to_string(alpha.id);
    const std::filesystem::path examSettings =
        quizFile("quiz_" + std::to_string(alpha.id) + "-metadata.json");
    router.go("/quiz-selection");
    router.push(location);
    settle();
    click(find<QRadioButton>("language_de"));
    click(find<QPushButton>("plusTenMinutes"));
    {
        // Fails only the first write of this quiz's exam settings, and only within this save.
        const testing::FailingWrites failing(testing::FailingWrites::nextWriteOf(examSettings));
        click(find<PrimaryButton>("saveQuizButton")->button());
        settle();
    }

    // The move stands, with the list in German and the German metadata present, while the exam
    // settings were never written.
    EXPECT_EQ(listed(alpha.id).language, "de") << "a fresh load of the list";
    EXPECT_TRUE(std::filesystem::exists(quizFile("Alpha-de-metadata.json")));
    EXPECT_FALSE(std::filesystem::exists(examSettings));
    EXPECT_EQ(router.location(), location);
    ASSERT_EQ(bottomMessages().size(), 1);
    EXPECT_TRUE(bottomMessages().front().startsWith(
        "The quiz now has the language German, but its exam settings could not be saved: "))
        << bottomMessages().front().toStdString();

    // A second save, with writes working, stores the settings and closes the editor. The English
    // metadata is gone by then.
    click(find<PrimaryButton>("saveQuizButton")->button());
    settle();
    EXPECT_EQ(router.location(), "/quiz-selection");
    EXPECT_EQ(listed(alpha.id).language, "de");
    EXPECT_TRUE(std::filesystem::exists(examSettings));
    EXPECT_FALSE(std::filesystem::exists(quizFile("Alpha-en-metadata.json")));
}

// A user quiz moves to German with its metadata renamed and rewritten. A second quiz whose name
// differs only in case cannot move, because its file name would collide.
TEST_F(EditQuizTest, UserCreatedQuizChangesItsLanguageUnlessTheNameIsTaken) {
    const auto quizList = AppRouter::quizListManager();
    const QuizListItem alpha = quizList->createNewQuiz("Alpha");
    router.go("/quiz-selection");
    router.push("/edit-quiz/" + std::to_string(alpha.id));
    settle();
    auto* german = find<QRadioButton>("language_de");
    ASSERT_TRUE(german->isEnabled());
    EXPECT_EQ(german->text(), "German");
    click(german);
    click(find<PrimaryButton>("saveQuizButton")->button());
    settle();

    EXPECT_EQ(listed(alpha.id).language, "de");
    EXPECT_TRUE(std::filesystem::exists(quizFile("Alpha-de-metadata.json")));
    EXPECT_FALSE(std::filesystem::exists(quizFile("Alpha-en-metadata.json")));
    EXPECT_THAT(readFileBytes(quizFile("Alpha-de-metadata.json")), HasSubstr(R"("language":"de")"));

    // "alpha" differs from "Alpha" only in case. Its German file name collides with the moved
    // quiz's, as the error's "alpha-de" shows.
    const QuizListItem second = quizList->createNewQuiz("alpha");
    router.push("/edit-quiz/" + std::to_string(second.id));
    settle();
    click(find<QRadioButton>("language_de"));
    click(find<PrimaryButton>("saveQuizButton")->button());
    settle();

    // The refused move keeps the editor open, the list entry in English and the save button
    // enabled.
    EXPECT_EQ(router.location(), "/edit-quiz/" + std::to_string(second.id)) << "it stays open";
    ASSERT_EQ(bottomMessages().size(), 1);
    EXPECT_THAT(bottomMessages().front().toStdString(),
                HasSubstr("Error saving quiz: The quiz \"Alpha\" uses the file name alpha-de"));
    EXPECT_EQ(listed(second.id).language, "en");
    EXPECT_TRUE(find<PrimaryButton>("saveQuizButton")->button()->isEnabled())
        << "it may be tried again";
}

}  // namespace
}  // namespace trainer
