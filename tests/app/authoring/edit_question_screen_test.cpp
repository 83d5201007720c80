// The user's own questions of the shipped quiz, written, changed and deleted through the list and
// the editor: what the form allows, what a save stores, and who sees it afterwards.

#include <gmock/gmock.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "app/authoring/edit_question_screen.h"
#include "app/authoring/edit_questions_screen.h"
#include "app/dashboard/questions_card.h"
#include "app/shell/app_router.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/bottom_message.h"
#include "app/widgets/card_delegate.h"
#include "app/widgets/card_list.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/primary_button.h"
#include "domain/achievements/achievement_manager.h"
#include "domain/config/app_config.h"
#include "domain/config/data_folders.h"
#include "domain/content/quiz_keys.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/file_reader.h"
#include "domain/training/quiz_statistic_manager.h"
#include "state/quiz_notifier.h"
#include "state/quiz_statistic_provider.h"
#include "tests/app/authoring/authoring_test_support.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"

namespace trainer {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// A user question for withOwn: single choice by default, hard, score 3, mandatory, with three
// answers of which only the first is correct and no explanation (explanationId 0). It carries the
// same parameters a new question is expected to get, so edits can be checked for what they keep.
Question ownQuestion(int id, int categoryId, QuestionType type = QuestionType::SINGLE_CHOICE) {
    return {.id = id,
            .questionCategoryId = categoryId,
            .questionType = type,
            .difficulty = QuestionDifficulty::HARD,
            .text = "Which port does DNS use?",
            .parameters = "author:user",
            .explanationId = 0,
            .score = 3,
            .mandatory = true,
            .answers = {{1, true, "53", 0}, {2, false, "80", 0}, {3, false, "443", 0}}};
}

// Each test starts from the shipped quiz. The helpers drive the router and the editor's widgets by
// object name and let pending work run with settle before checking.
class EditQuestionTest : public testing::ScreenFixture {
protected:
    EditQuestionTest() : m_quiz(testing::shippedQuiz()) {}

    // Stores the questions as the user's own and gives the quiz as the dashboard then has it.
    Quiz withOwn(const std::vector<Question>& questions) {
        // A separate QuizManager over the installed assets and the app configuration writes the
        // files directly, without the screens.
        const QuizManager manager(AssetFolder(testing::installedAssets()), AppConfig::instance());
        // Only the user's own content of the shipped entry is loaded, so the save below writes
        // only the user's files.
        LoadedQuiz own = manager.loadUserQuizContent(testing::shippedEntry());
        for (const Question& question : questions) {
            own.quiz.questions.push_back(question);
        }
        manager.saveQuiz(own);
        // Reads the entry again after the save, so the returned quiz holds the appended questions
        // as the dashboard would be handed it.
        return manager.build(testing::shippedEntry()).quiz;
    }
    void openList(const QuizListItem& key) {
        // The list entry travels under the quizItem argument; settle lets the deferred loads
        // finish before the test looks at the page.
        router.go("/edit-questions", RouteArguments{{"quizItem", key}});
        settle();
    }
    void openEditor(const QuizListItem& key, const std::optional<Question>& question) {
        RouteArguments arguments{{"quizItem", key}};
        // Without a question the editor opens as for a new one.
        if (question) {
            arguments["question"] = *question;
        }
        router.go("/edit-question", arguments);
        settle();
    }
    EditQuestionScreen* editor() const { return qobject_cast<EditQuestionScreen*>(currentPage()); }
    void typeAnswer(int number, const QString& text) {
        // Answer fields are named answerField1, answerField2 and so on, counting from 1 as the
        // tests do.
        auto* field =
            find<QLineEdit>(("answerField" + QString::number(number)).toUtf8().constData());
        ASSERT_NE(field, nullptr) << number;
        // Clearing first makes the typed keys replace the field's text rather than add to it.
        field->clear();
        QTest::keyClicks(field, text);
    }
    QCheckBox* correct(int number) const {
        return find<QCheckBox>(("correctAnswer" + QString::number(number)).toUtf8().constData());
    }
    QWidget* removeButton(int number) const {
        return find<QWidget>(("removeAnswer" + QString::number(number)).toUtf8().constData());
    }
    std::vector<bool> marks() const {
        std::vector<bool> flags;
        // Read from the form's answer rows rather than the check boxes, so the result is the
        // form's state after each click.
        for (const AnswerRow& answer : editor()->form().answers()) {
            flags.push_back(answer.correct);
        }
        return flags;
    }
    void chooseType(const QString& shown) {
        auto* choice = find<QComboBox>("typeChoice");
        const int index = choice->findText(shown);
        ASSERT_GE(index, 0) << shown.toStdString();
        choice->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice;
        // emitting it makes the screen react as to the user.
        emit choice->activated(index);
        settle();
    }
    bool saveEnabled() const { return find<PrimaryButton>("saveQuestionButton")->isEnabled(); }
    void save() {
        // The click goes to the button inside PrimaryButton, which is what the user presses.
        click(find<PrimaryButton>("saveQuestionButton")->button());
        settle();
    }
    std::shared_ptr<QuizStatisticManager> statistics(const QuizListItem& key) {
        // Reading does not observe the statistics entry, so the test holds it no longer than the
        // screens do, keeping only the manager pointer it gets.
        return state.read(quizStatisticManagerProvider(key)).value();
    }

    Quiz m_quiz;
};

TEST_F(EditQuestionTest, NewQuestionReachesTheListTheDashboardTheNextRunAndAnAchievement) {
    router.go("/quiz-dashboard", m_quiz);
    settle();
    click(find<QWidget>("editQuestionsButton"));
    settle();
    ASSERT_EQ(router.location(), "/edit-questions");
    // The shipped quiz starts with no own questions, so the list shows its empty text.
    EXPECT_TRUE(find<QLabel>("noQuestionsText")->isVisible());
    click(find<QWidget>("addQuestionButton"));
    settle();
    ASSERT_EQ(router.location(), "/edit-question");
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "New question");
    // A new question starts in the quiz's first category and on single choice.
    EXPECT_EQ(find<QComboBox>("categoryChoice")->currentText().toStdString(),
              m_quiz.categories.front().name);
    EXPECT_EQ(find<QComboBox>("typeChoice")->currentText(), "Single choice");
    EXPECT_FALSE(saveEnabled()) << "two empty answers, neither correct";

    // Spaces round the text are typed on purpose: the list below shows it trimmed.
    find<QPlainTextEdit>("questionTextField")->setPlainText("  Which layer routes packets?  ");
    typeAnswer(1, "Network layer");
    EXPECT_FALSE(saveEnabled()) << "the second answer is empty";
    EXPECT_TRUE(find<QLabel>("answerError2")->isVisible());
    typeAnswer(2, "Session layer");
    EXPECT_FALSE(saveEnabled()) << "no answer is marked correct";
    EXPECT_TRUE(find<QLabel>("correctAnswerError")->isVisible());
    // Marking the first answer correct is the last missing piece, so Save becomes enabled.
    click(correct(1));
    EXPECT_TRUE(saveEnabled());
    saveScreenshots("question-editor");

    save();

    ASSERT_EQ(router.location(), "/edit-questions");
    EXPECT_EQ(testing::listedQuestions(currentPage()), QStringList{"Which layer routes packets?"});
    EXPECT_FALSE(find<QLabel>("noQuestionsText")->isVisible());
    // The quiz as its provider holds it after the save, with the new question last.
    const Quiz stored = state.read(quizProvider(dashboardKey(m_quiz))).value().quiz;
    const Question& added = stored.questions.back();
    // With no own question or record yet, the first own id is 10000.
    EXPECT_EQ(added.id, 10000);
    EXPECT_EQ(added.parameters, "author:user");
    EXPECT_EQ(added.answers,
              (std::vector<Answer>{{1, true, "Network layer", 0}, {2, false, "Session layer", 0}}));
    // Achievements are read afresh from the results folder for quiz 8, the same number that names
    // quiz_8_sessions.json in a later test.
    EXPECT_THAT(AchievementManager(8, documents.resultsPath(), *clock).getUnlockedAchievements(),
                Contains(AchievementType::firstUserQuestion));

    router.pop();
    settle();
    ASSERT_EQ(router.location(), "/quiz-dashboard");
    // Back on the dashboard, the questions card counts the one own question.
    EXPECT_EQ(find<QuestionsCard>("questionsCard")->userCount(), 1);
    const auto engine = statistics(dashboardKey(m_quiz));
    // The quiz's shared statistics manager has a record for id 10000, so the save reached the
    // statistics too.
    EXPECT_NE(engine->statistics().find(10000), nullptr);
    // Filtered to the new question's category with a limit of 1000 and no further restriction,
    // over the stored questions, the run has room for every question of that category.
    const std::vector<int> run = engine->getFilteredQuestions({added.questionCategoryId}, 1000,
                                                              std::nullopt, stored.questions);
    EXPECT_THAT(run, Contains(10000)) << "the next run can choose it";
}

TEST_F(EditQuestionTest, DoublePressOfSaveStoresTheQuestionOnceInGerman) {
    // Only the interface turns German; the question and answers are stored as typed.
    setLanguage("de");
    openList(dashboardKey(m_quiz));
    click(find<QWidget>("addQuestionButton"));
    settle();
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "Neue Frage");
    EXPECT_EQ(find<QComboBox>("typeChoice")->currentText(), "Einfachauswahl");
    find<QPlainTextEdit>("questionTextField")->setPlainText("Wie viele Bits hat ein Byte?");
    typeAnswer(1, "8");
    typeAnswer(2, "16");
    click(correct(1));

    QPushButton* saveButton = find<PrimaryButton>("saveQuestionButton")->button();
    // The first click is not followed by settle, so the second arrives while the save is still
    // pending and must find the button disabled.
    QTest::mouseClick(saveButton, Qt::LeftButton);
    EXPECT_FALSE(saveButton->isEnabled()) << "busy until the save has ended";
    QTest::mouseClick(saveButton, Qt::LeftButton);
    settle();

    ASSERT_EQ(router.location(), "/edit-questions") << "closed once, back on the list";
    EXPECT_EQ(testing::listedQuestions(currentPage()), QStringList{"Wie viele Bits hat ein Byte?"});
    // The category line is translated as well, reading Kategorie before the category's name.
    EXPECT_EQ(testing::listedCategories(currentPage()).value(0),
              "Kategorie: " + QString::fromStdString(m_quiz.categories.front().name));
}

TEST_F(EditQuestionTest, NewQuestionTakesAnIdAboveTheOldRecords) {
    // A recorded session names question 10020, which no file holds; the new id must still be above
    // it.
    documents.folder().write(documents.resultsPath() / "quiz_8_sessions.json",
                             R"([{"questionsInSession": [{"questionId": 10020}]}])");
    openEditor(dashboardKey(m_quiz), std::nullopt);
    find<QPlainTextEdit>("questionTextField")->setPlainText("Fresh question");
    typeAnswer(1, "Yes");
    typeAnswer(2, "No");
    click(correct(2));
    save();

    // The highest recorded id is 10020, so the new question takes 10020 + 1 = 10021.
    EXPECT_EQ(state.read(quizProvider(dashboardKey(m_quiz))).value().quiz.questions.back().id,
              10021);
}

TEST_F(EditQuestionTest, EditedExplanationIsStoredAndADeletedQuestionTakesItsStatistics) {
    const Quiz quiz = withOwn({ownQuestion(10000, m_quiz.categories.front().id)});
    const QuizListItem key = dashboardKey(quiz);
    openList(key);
    // The edit button acts on the list's current row, here the only own question.
    click(find<QWidget>("editQuestionButton"));
    settle();
    ASSERT_EQ(router.location(), "/edit-question");
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "Edit question");
    EXPECT_EQ(find<QPlainTextEdit>("questionTextField")->toPlainText(), "Which port does DNS use?");
    // ownQuestion has explanationId 0, so the field starts empty.
    EXPECT_TRUE(find<QPlainTextEdit>("explanationField")->toPlainText().isEmpty());
    find<QPlainTextEdit>("explanationField")->setPlainText("DNS answers on port 53.");
    save();

    ASSERT_EQ(router.location(), "/edit-questions");
    const Quiz stored = state.read(quizProvider(key)).value().quiz;
    const Question& changed = stored.questions.back();
    EXPECT_EQ(changed.id, 10000);
    // Fields the test does not touch come through the edit as they were: difficulty, score and
    // mandatory.
    EXPECT_EQ(changed.difficulty, QuestionDifficulty::HARD) << "kept";
    EXPECT_EQ(changed.score, 3);
    EXPECT_TRUE(changed.mandatory);
    // A new explanation takes an id of 10000 or more, like own questions, and the question points
    // at it.
    ASSERT_GT(changed.explanationId, 9999);
    EXPECT_EQ(stored.explanations.back().id, changed.explanationId);
    EXPECT_EQ(stored.explanations.back().text, "DNS answers on port 53.");
    // The text is written to the user's explanations file of the quiz's stem.
    EXPECT_THAT(readFileBytes(quizDataFolder(AppConfig::instance().path()) /
                              "NetworkingEssentials-en-explanations.csv"),
                HasSubstr("DNS answers on port 53."));
    // Editing the question leaves its statistics record in place.
    EXPECT_NE(statistics(key)->statistics().find(10000), nullptr);

    click(find<QWidget>("deleteQuestionButton"));
    // Deleting asks first, and the dialog names the question.
    auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(dialog->findChild<QLabel*>("confirmDialogText")->text().toStdString(),
                HasSubstr("Which port does DNS use?"));
    click(dialog->confirmButton());
    settle();

    EXPECT_EQ(bottomMessages(), QStringList{"The question was deleted."});
    EXPECT_TRUE(find<QLabel>("noQuestionsText")->isVisible());
    EXPECT_EQ(statistics(key)->statistics().find(10000), nullptr) << "its statistics went too";
    // The stored questions file no longer holds the text.
    EXPECT_THAT(testing::storedQuestions("NetworkingEssentials-en"), Not(HasSubstr("DNS use")));
}

TEST_F(EditQuestionTest, ExplanationEditedTwiceIsShownAgainAndStoredOnce) {
    const QuizListItem key =
        dashboardKey(withOwn({ownQuestion(10000, m_quiz.categories.front().id)}));
    openList(key);
    // Each round opens the editor, checks that it shows the text the round before saved, saves a
    // new one and expects to be back on the list.
    const auto editExplanation = [&](const QString& shown, const QString& text) {
        click(find<QWidget>("editQuestionButton"));
        settle();
        ASSERT_EQ(router.location(), "/edit-question");
        auto* field = find<QPlainTextEdit>("explanationField");
        EXPECT_EQ(field->toPlainText(), shown);
        field->setPlainText(text);
        save();
        ASSERT_EQ(router.location(), "/edit-questions") << text.toStdString();
    };
    editExplanation("", "DNS answers on port 53.");
    editExplanation("DNS answers on port 53.", "DNS answers on port 53, over UDP and TCP.");
    editExplanation("DNS answers on port 53, over UDP and TCP.", "Port 53 carries DNS.");

    click(find<QWidget>("editQuestionButton"));
    settle();
    EXPECT_EQ(find<QPlainTextEdit>("explanationField")->toPlainText(), "Port 53 carries DNS.");
    const Quiz stored = state.read(quizProvider(key)).value().quiz;
    // Only user-created explanations are counted; shipped ones stay as they are.
    const auto own = std::ranges::count_if(stored.explanations, &Explanation::isUserCreated);
    EXPECT_EQ(own, 1) << "each edit took the place of the one before";
    EXPECT_EQ(stored.explanations.back().id, stored.questions.back().explanationId);
    // The file holds only the last text; the middle one, recognised by "over UDP and TCP", is
    // gone.
    const std::string file = readFileBytes(quizDataFolder(AppConfig::instance().path()) /
                                           "NetworkingEssentials-en-explanations.csv");
    EXPECT_THAT(file, HasSubstr("Port 53 carries DNS."));
    EXPECT_THAT(file, Not(HasSubstr("over UDP and TCP")));
}

// A save that fails after the questions file (at the metadata, or at the write that drops the
// explanation the edit replaced) has stored the question: the editor says it is saved and the
// list shows it, as a fresh start does. The next edit starts from the question as stored, and the
// files end with each question once, naming an explanation they hold.
struct FailedSaveCase {
    // Also names the instantiated test.
    const char* name;
    // True adds a second question with an explanation; false edits the first question's
    // explanation, which first has to exist.
    bool newQuestion;
    // Whether the write of the file (in the quiz folder) fails; asked once per write.
    std::function<testing::FailingWrites::Rule(const std::filesystem::path& quizFolder)> failing;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const FailedSaveCase& failed, std::ostream* out) {
    *out << failed.name;
}

// Fails only the next write of the quiz's metadata file; every other write goes through.
testing::FailingWrites::Rule failingMetadata(const std::filesystem::path& quizFolder) {
    return testing::FailingWrites::nextWriteOf(quizFolder /
                                               "NetworkingEssentials-en-metadata.json");
}

// The explanations file is written twice when a record leaves it: with it, then without it.
testing::FailingWrites::Rule failingCleanUp(const std::filesystem::path& quizFolder) {
    // The counter sits behind a shared_ptr, so every copy of the rule counts the same writes.
    return [file = quizFolder / "NetworkingEssentials-en-explanations.csv",
            writes = std::make_shared<int>(0)](const std::filesystem::path& target) {
        // The first write to the explanations file passes and the second, the one without the
        // replaced record, fails; later writes pass again.
        return target == file && ++*writes == 2;
    };
}

class FailedSaveTest : public EditQuestionTest,
                       public ::testing::WithParamInterface<FailedSaveCase> {
protected:
    // The configuration's quiz data folder, where the user's files of the shipped quiz live.
    std::filesystem::path quizFolder() const {
        return quizDataFolder(AppConfig::instance().path());
    }
    void setExplanation(const QString& text) {
        find<QPlainTextEdit>("explanationField")->setPlainText(text);
    }
    // Each of the user's questions as the files hold them: its text and its explanation's.
    std::vector<std::string> storedOwnQuestions() const {
        // Built anew from the files with its own QuizManager, so the result shows what is stored,
        // not what the screens hold.
        const Quiz quiz =
            QuizManager(AssetFolder(testing::installedAssets()), AppConfig::instance())
                .build(testing::shippedEntry())
                .quiz;
        std::vector<std::string> shown;
        for (const Question& question : quiz.questions) {
            if (!question.isUserCreated()) {
                continue;
            }
            const auto explanation =
                std::ranges::find(quiz.explanations, question.explanationId, &Explanation::id);
            // Three outcomes: no explanation id, an id that no explanation record has, or the
            // record's text.
            const std::string explained = question.explanationId == 0 ? "no explanation"
                                          : explanation == quiz.explanations.end()
                                              ? "an explanation no file holds"
                                              : explanation->text;
            shown.push_back(question.text + " | " + explained);
        }
        return shown;
    }
};

TEST_P(FailedSaveTest, NextSaveStartsFromTheQuestionAsStored) {
    const FailedSaveCase& failed = GetParam();
    const QuizListItem key =
        dashboardKey(withOwn({ownQuestion(10000, m_quiz.categories.front().id)}));
    openList(key);
    // A new question gets its explanation at once. An edit first stores First words, so the
    // failing save has an explanation to replace and the clean-up write happens.
    if (failed.newQuestion) {
        click(find<QWidget>("addQuestionButton"));
        settle();
        find<QPlainTextEdit>("questionTextField")->setPlainText("Which port does DHCP use?");
        typeAnswer(1, "67");
        typeAnswer(2, "25");
        click(correct(1));
        setExplanation("Second words.");
    } else {
        click(find<QWidget>("editQuestionButton"));
        settle();
        setExplanation("First words.");
        save();
        ASSERT_EQ(router.location(), "/edit-questions");
        click(find<QWidget>("editQuestionButton"));
        settle();
        ASSERT_EQ(find<QPlainTextEdit>("explanationField")->toPlainText(), "First words.");
        setExplanation("Second words.");
    }
    {
        // The failing rule lasts only for this scope, so only this save meets it.
        const testing::FailingWrites stopped(failed.failing(quizFolder()));
        save();
    }
    // The questions file was written before the failure, so the screen reports no error.
    EXPECT_EQ(bottomMessages(), QStringList{}) << "the question is stored";
    ASSERT_EQ(router.location(), "/edit-questions");
    const QStringList listed =
        failed.newQuestion ? QStringList{"Which port does DNS use?", "Which port does DHCP use?"}
                           : QStringList{"Which port does DNS use?"};
    // The list matches the files, as it would after a fresh start.
    EXPECT_EQ(testing::listedQuestions(currentPage()), listed);
    const std::vector<std::string> stored =
        failed.newQuestion ? std::vector<std::string>{"Which port does DNS use? | no explanation",
                                                      "Which port does DHCP use? | Second words."}
                           : std::vector<std::string>{"Which port does DNS use? | Second words."};
    EXPECT_EQ(storedOwnQuestions(), stored) << "as the list shows them";

    auto* list = find<CardList>("ownQuestionList");
    // Selects the last row, the added question or the only one when editing, so the edit button
    // opens it.
    list->view()->setCurrentIndex(list->view()->model()->index(listed.size() - 1, 0));
    click(find<QWidget>("editQuestionButton"));
    settle();
    ASSERT_EQ(router.location(), "/edit-question");
    // The editor shows Second words, so it starts from the question as stored, not from what it
    // held before the failed save.
    EXPECT_EQ(find<QPlainTextEdit>("explanationField")->toPlainText(), "Second words.");
    setExplanation("First words.");
    // This save meets no failing write and must replace Second words, leaving each question naming
    // an explanation the files hold.
    save();

    EXPECT_EQ(router.location(), "/edit-questions");
    const std::vector<std::string> expected =
        failed.newQuestion ? std::vector<std::string>{"Which port does DNS use? | no explanation",
                                                      "Which port does DHCP use? | First words."}
                           : std::vector<std::string>{"Which port does DNS use? | First words."};
    EXPECT_EQ(storedOwnQuestions(), expected);
}

// The clean-up failure is only run for an edit; a new question replaces no explanation, so no
// clean-up write occurs.
INSTANTIATE_TEST_SUITE_P(
    EditQuestionTest, FailedSaveTest,
    ::testing::Values(FailedSaveCase{"ChangedExplanationAtTheMetadata", false, failingMetadata},
                      FailedSaveCase{"ChangedExplanationAtTheCleanUp", false, failingCleanUp},
                      FailedSaveCase{"NewQuestionAtTheMetadata", true, failingMetadata}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditQuestionTest, ClosingTheDeleteDialogWithoutAnswerDeletesNothing) {
    const Quiz quiz = withOwn({ownQuestion(10000, m_quiz.categories.front().id)});
    openList(dashboardKey(quiz));
    // Both ways of leaving the dialog without confirming: closed unanswered (reject), and the
    // cancel button.
    for (const bool byCancelButton : {false, true}) {
        SCOPED_TRACE(byCancelButton ? "cancel button" : "closed");
        // A fresh capture for each round, so each round must log its own cancellation line.
        const testing::LogCapture logs;
        click(find<QWidget>("deleteQuestionButton"));
        auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
        ASSERT_NE(dialog, nullptr);
        if (byCancelButton) {
            click(dialog->cancelButton());
        } else {
            // reject is what QDialog calls when it is closed without an answer, such as by Escape.
            dialog->reject();
        }
        settle();

        EXPECT_EQ(testing::listedQuestions(currentPage()), QStringList{"Which port does DNS use?"});
        EXPECT_THAT(testing::storedQuestions("NetworkingEssentials-en"), HasSubstr("DNS use"));
        EXPECT_TRUE(logs.contains("EditQuestionsScreen: Question deletion cancelled."));
    }
}

// A save or a deletion that fails says so where it was asked for; the quiz stays loaded, so the
// list and the dashboard go on showing what is stored.
TEST_F(EditQuestionTest, FailedSaveAndDeleteAreReportedThereAndTheDashboardStaysLoaded) {
    const Quiz quiz = withOwn({ownQuestion(10000, m_quiz.categories.front().id)});
    router.go("/quiz-dashboard", quiz);
    settle();
    click(find<QWidget>("editQuestionsButton"));
    settle();
    // The editor opens on the only own question, reached through the dashboard so the dashboard
    // stays on the stack.
    click(find<QWidget>("editQuestionButton"));
    settle();
    ASSERT_EQ(router.location(), "/edit-question");
    find<QPlainTextEdit>("questionTextField")->setPlainText("Which port does DNS use today?");
    {
        // Every write fails while this object lives, so the changed text cannot be stored.
        const testing::FailingWrites full(testing::FailingWrites::all());
        save();
    }
    EXPECT_EQ(bottomMessages(), QStringList{"Error saving question."});
    // The editor stays open, so the user's text is not lost.
    EXPECT_EQ(router.location(), "/edit-question");
    // Hides the shown message so the next check sees only messages that come later.
    BottomMessageQueue::hideCurrent(&host);
    router.pop();
    settle();
    ASSERT_EQ(router.location(), "/edit-questions");
    // The list still shows the stored text, not the one typed in the failed edit.
    ASSERT_EQ(testing::listedQuestions(currentPage()), QStringList{"Which port does DNS use?"});

    // Damaged since the list read it: the deletion is refused, nothing is written over.
    const auto categories =
        quizDataFolder(AppConfig::instance().path()) / "NetworkingEssentials-en-categories.csv";
    // Writes a categories row that does not read, as the damagedRow case below reports for column
    // SORTINDEX.
    writeFileAtomically(categories, testing::kCategoryHeader + "\r\n10000,Mine,0,,no sort,,x");
    click(find<QWidget>("deleteQuestionButton"));
    click(openDialog<ConfirmDialog>("confirmDialog")->confirmButton());
    settle();
    EXPECT_EQ(bottomMessages(), QStringList{"The question could not be deleted."});
    // The refused deletion left the questions file holding the question.
    EXPECT_THAT(testing::storedQuestions("NetworkingEssentials-en"), HasSubstr("DNS use?"));
    BottomMessageQueue::hideCurrent(&host);

    router.pop();
    settle();
    ASSERT_EQ(router.location(), "/quiz-dashboard");
    // After both failures the dashboard still shows its cards, not an error.
    const auto* body = find<LoadingStack>("dashboardBody");
    EXPECT_FALSE(body->showsError()) << body->errorText().toStdString();
    EXPECT_TRUE(find<QWidget>("dashboardCards")->isVisible());
}

// Stored questions that cannot be read are not none: the dashboard and the list say so, naming
// the file and why, and a save is refused instead of writing over the file.
struct UnreadableCase {
    const char* name;
    const char* file;  // of the quiz's own files, the one that does not read
    // folderInPlace puts a directory at the file's path, damagedRow writes a categories row that
    // does not read, and randomBytes fills the file with noise.
    enum class Damage { folderInPlace, damagedRow, randomBytes } damage;
    const char* reason;  // how the line ends, after the file's name

    // Names each parameterised case in gtest output.
    friend void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }
};

// Bytes as a damaged disk or another program may leave them, the same in every run.
std::string randomBytes(std::size_t count) {
    std::mt19937 generator(43);
    std::uniform_int_distribution<int> byte(0, 255);
    // Each byte is drawn from 0 to 255, so nulls and line breaks can appear anywhere.
    std::string bytes(count, '\0');
    for (char& each : bytes) {
        each = static_cast<char>(byte(generator));
    }
    return bytes;
}

class UnreadableOwnQuestions : public EditQuestionTest,
                               public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableOwnQuestions, DashboardAndListNameTheFileAndNothingWritesOverIt) {
    using Damage = UnreadableCase::Damage;
    const UnreadableCase& c = GetParam();
    const Quiz quiz = withOwn({ownQuestion(10000, m_quiz.categories.front().id)});
    const auto file = quizDataFolder(AppConfig::instance().path()) / c.file;
    switch (c.damage) {
        case Damage::folderInPlace:
            // The file is removed first so the directory can take its path.
            std::filesystem::remove(file);
            std::filesystem::create_directories(file);
            break;
        case Damage::damagedRow:
            writeFileAtomically(file, testing::kCategoryHeader + "\r\n10000,Mine,0,,no sort,,x");
            break;
        case Damage::randomBytes:
            writeFileAtomically(file, randomBytes(4096));
            break;
    }
    // The start of the line both screens show; the reason ends it, and the randomBytes reason is
    // followed by more text, so the checks use StartsWith.
    const std::string line =
        "Your own questions could not be read and stay as they are. "
        "Could not read " +
        file.string() + ": " + c.reason;

    router.go("/quiz-dashboard", quiz);
    settle();
    const auto* card = find<QuestionsCard>("questionsCard");
    EXPECT_FALSE(card->findChild<QLabel*>("userQuestionCount")->isVisible()) << "not a count of 0";
    const auto* cardLine = card->findChild<QLabel*>("unreadableQuestionsLine");
    ASSERT_NE(cardLine, nullptr);
    EXPECT_TRUE(cardLine->isVisible());
    EXPECT_THAT(cardLine->text().toStdString(), ::testing::StartsWith(line));
    testing::expectShownWhole(cardLine, currentPage());
    click(find<QWidget>("editQuestionsButton"));
    settle();
    ASSERT_EQ(router.location(), "/edit-questions");

    const auto* listLine = find<QLabel>("unreadableQuestionsText");
    ASSERT_NE(listLine, nullptr);
    EXPECT_TRUE(listLine->isVisible());
    // Neither the empty-list text nor any row is shown, since the questions are unknown rather
    // than none.
    EXPECT_FALSE(find<QLabel>("noQuestionsText")->isVisible());
    EXPECT_TRUE(testing::listedQuestions(currentPage()).isEmpty());
    EXPECT_THAT(listLine->text().toStdString(), ::testing::StartsWith(line));
    testing::expectShownWhole(listLine, currentPage());
    if (c.damage == Damage::folderInPlace) {
        saveScreenshots("own-questions-unreadable");
    }

    // A directory has no bytes to compare, so that case is checked with is_directory instead.
    const std::string before = c.damage == Damage::folderInPlace ? "" : readFileBytes(file);
    click(find<QWidget>("addQuestionButton"));
    settle();
    find<QPlainTextEdit>("questionTextField")->setPlainText("Would write over the file");
    typeAnswer(1, "Yes");
    typeAnswer(2, "No");
    click(correct(1));
    save();
    // The save is refused with the general save error instead of writing a new file over the
    // damaged one.
    EXPECT_EQ(bottomMessages(), QStringList{"Error saving question."});
    if (c.damage == Damage::folderInPlace) {
        EXPECT_TRUE(std::filesystem::is_directory(file));
    } else {
        EXPECT_EQ(readFileBytes(file), before) << "nothing wrote over it";
    }
}

// Two cases damage the questions file in different ways (not a regular file, no row that reads);
// the third shows that a damaged categories file blocks the own questions too.
INSTANTIATE_TEST_SUITE_P(
    EditQuestionTest, UnreadableOwnQuestions,
    ::testing::Values(
        UnreadableCase{"FolderAtTheQuestionsFile", "NetworkingEssentials-en-questions.csv",
                       UnreadableCase::Damage::folderInPlace, "not a regular file"},
        UnreadableCase{"DamagedCategoriesFile", "NetworkingEssentials-en-categories.csv",
                       UnreadableCase::Damage::damagedRow,
                       "Not a whole number in column SORTINDEX: \"\""},
        UnreadableCase{"RandomBytesInTheQuestionsFile", "NetworkingEssentials-en-questions.csv",
                       UnreadableCase::Damage::randomBytes, "none of its rows could be read: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditQuestionTest, FilterShowsTheQuestionsOfOneCategoryAndUnknownCategoriesAreNamedSo) {
    const int first = m_quiz.categories[0].id;
    const int second = m_quiz.categories[1].id;
    // Category 777 is not one of the quiz's, so its row is listed as Uncategorised.
    Question other = ownQuestion(10001, 777);
    other.text = "Lost question";
    const Quiz quiz = withOwn({ownQuestion(10000, first), other});
    openList(dashboardKey(quiz));
    EXPECT_EQ(testing::listedCategories(currentPage()),
              (QStringList{"Category: " + QString::fromStdString(m_quiz.categories[0].name),
                           "Category: Uncategorised"}));

    auto* filter = find<QComboBox>("categoryFilter");
    const auto choose = [&](int index) {
        // activated is emitted by hand because setCurrentIndex does not send it.
        filter->setCurrentIndex(index);
        emit filter->activated(index);
    };
    // findData finds the item whose data is the category id; the second category holds no own
    // question.
    choose(filter->findData(second));
    EXPECT_TRUE(testing::listedQuestions(currentPage()).isEmpty());
    EXPECT_TRUE(find<QLabel>("noQuestionsText")->isVisible());
    choose(filter->findData(first));
    EXPECT_EQ(testing::listedQuestions(currentPage()), QStringList{"Which port does DNS use?"});
    // Index 0 is the all-categories item, which shows both questions, the uncategorised one
    // included.
    choose(0);
    EXPECT_EQ(filter->itemText(0), "All categories");
    EXPECT_EQ(testing::listedQuestions(currentPage()).size(), 2);
}

TEST_F(EditQuestionTest, EachRowsActionsAreReachedByMouseKeyboardAndScreenReader) {
    std::vector<Question> own;
    for (int i = 0; i < 3; ++i) {
        own.push_back(ownQuestion(10000 + i, m_quiz.categories.front().id));
        own.back().text = "Question " + std::to_string(i + 1);
    }
    openList(dashboardKey(withOwn(own)));
    ASSERT_EQ(testing::listedQuestions(currentPage()),
              (QStringList{"Question 1", "Question 2", "Question 3"}));
    auto* list = find<CardList>("ownQuestionList");
    QListView* view = list->view();
    saveScreenshots("own-questions");

    // The mouse on the delete glyph painted on the third card.
    const QModelIndex third = view->model()->index(2, 0);
    // actionRect gives where the delegate paints action 1 on the third card; its centre is clicked
    // on the viewport, which receives the view's mouse events.
    const auto* delegate = static_cast<CardDelegate*>(view->itemDelegate());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      delegate->actionRect(view->visualRect(third), third, 1).center());
    auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(dialog->findChild<QLabel*>("confirmDialogText")->text().toStdString(),
                HasSubstr("Question 3"));
    // Closed unanswered, so Question 3 stays for the next way in.
    dialog->reject();
    settle();

    // A screen reader presses the delete button, which stands over the current row.
    QAccessibleInterface* remove =
        QAccessible::queryAccessibleInterface(find<QWidget>("deleteQuestionButton"));
    // The mouse click left the third row current, so the button acts on Question 3.
    EXPECT_EQ(remove->text(QAccessible::Name), "Delete question");
    // Pressing through the accessibility action interface is how a screen reader presses a button.
    remove->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(dialog->findChild<QLabel*>("confirmDialogText")->text().toStdString(),
                HasSubstr("Question 3"));
    dialog->reject();
    settle();

    // The keyboard: up one row, Tab to its edit button, Space.
    QApplication::setActiveWindow(&host);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Tab);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), find<QWidget>("editQuestionButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    ASSERT_EQ(router.location(), "/edit-question");
    // The editor opens on Question 2, the row the keyboard moved to.
    EXPECT_EQ(find<QPlainTextEdit>("questionTextField")->toPlainText(), "Question 2");
}

TEST_F(EditQuestionTest, ALongListCostsNoWidgetPerQuestion) {
    std::vector<Question> own;
    for (int i = 0; i < 2000; ++i) {
        // i % 2 alternates the first two categories, giving 1000 questions in each.
        own.push_back(ownQuestion(10000 + i, m_quiz.categories[i % 2].id));
    }
    openList(dashboardKey(withOwn(own)));
    EXPECT_EQ(testing::listedQuestions(currentPage()).size(), 2000);
    // Fewer than 200 widgets for 2000 rows: the rows are painted, not built from widgets.
    EXPECT_LT(currentPage()->findChildren<QWidget*>().size(), 200);

    auto* filter = find<QComboBox>("categoryFilter");
    filter->setCurrentIndex(filter->findData(m_quiz.categories[1].id));
    emit filter->activated(filter->currentIndex());
    // The second category holds every odd i, so 1000 rows remain.
    EXPECT_EQ(testing::listedQuestions(currentPage()).size(), 1000);
}

TEST_F(EditQuestionTest, CorrectMarksFollowTheType) {
    openEditor(dashboardKey(m_quiz), std::nullopt);
    typeAnswer(1, "A");
    typeAnswer(2, "B");
    click(find<QWidget>("addAnswerButton"));
    settle();
    typeAnswer(3, "C");

    // Single choice (the quiz's first type) lets several answers be correct.
    click(correct(2));
    click(correct(3));
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, true}));
    // Unticking both leaves the last one ticked, so at least one answer stays correct.
    click(correct(2));
    click(correct(3));
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true})) << "the last one stays ticked";
    EXPECT_TRUE(correct(3)->isChecked());
    // Ticks the second answer again, making the marks false, true, true before the type changes.
    click(correct(2));

    // From false, true, true, the change keeps only the first mark: false, true, false.
    chooseType("Multiple choice");
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false})) << "only the first mark stays";
    // Under this type a new tick moves the one mark, so the third takes it from the second.
    click(correct(3));
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(correct(2)->isChecked());
    click(correct(3));
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true})) << "unticking keeps it";
}

TEST_F(EditQuestionTest, AnswersCanBeAddedUpToTheMostAndRemovedDownToTwo) {
    openEditor(dashboardKey(m_quiz), std::nullopt);
    EXPECT_FALSE(removeButton(1)->isVisible()) << "two answers: no remove button";
    // Adds answers from the third up to the quiz's maxNumberOfAnswers; the size check below
    // expects that to be 5.
    for (int count = 3; count <= m_quiz.maxNumberOfAnswers; ++count) {
        ASSERT_TRUE(find<QWidget>("addAnswerButton")->isVisible()) << count;
        click(find<QWidget>("addAnswerButton"));
        settle();
    }
    EXPECT_EQ(editor()->form().answers().size(), 5u);
    EXPECT_FALSE(find<QWidget>("addAnswerButton")->isVisible());

    // Removes the fifth and fourth answers, leaving three.
    click(removeButton(5));
    click(removeButton(4));
    settle();
    click(correct(2));
    // The removed answer was the only correct one; of the two left, neither is marked until the
    // form gives the mark to the first.
    click(removeButton(2));
    settle();
    EXPECT_EQ(marks(), (std::vector<bool>{true, false})) << "the first takes the only correct mark";
    EXPECT_FALSE(removeButton(1)->isVisible());
}

TEST_F(EditQuestionTest, TrueOrFalseQuestionKeepsItsTypeAndItsTwoFixedAnswers) {
    Question question = ownQuestion(10000, m_quiz.categories.front().id);
    const Quiz quiz = withOwn({question});
    openEditor(dashboardKey(quiz), question);
    // The quiz offers two types, so a single-choice question's choice lists two entries.
    EXPECT_EQ(find<QComboBox>("typeChoice")->count(), 2);

    // Not among the quiz's types, so it is offered only for the question that has it.
    question.questionType = QuestionType::TRUE_FALSE;
    // The question's own marks have False correct.
    question.answers = {{1, false, "True", 0}, {2, true, "False", 0}};
    openEditor(dashboardKey(quiz), question);
    auto* type = find<QComboBox>("typeChoice");
    EXPECT_EQ(type->currentText(), "True or false");
    EXPECT_TRUE(find<QLineEdit>("answerField1")->isReadOnly());
    EXPECT_FALSE(find<QWidget>("addAnswerButton")->isVisible());
    EXPECT_FALSE(removeButton(1)->isVisible());

    // Switching away makes the answers editable; switching back brings the fixed True and False
    // with True marked, not the question's marks.
    chooseType("Single choice");
    EXPECT_FALSE(find<QLineEdit>("answerField1")->isReadOnly());
    chooseType("True or false");
    EXPECT_EQ(editor()->form().answers(),
              (std::vector<AnswerRow>{{"True", true}, {"False", false}}));
}

TEST_F(EditQuestionTest, TrueOrFalseAnswersAreStoredAlikeInEveryInterfaceLanguage) {
    Question question = ownQuestion(10000, m_quiz.categories.front().id, QuestionType::TRUE_FALSE);
    question.text = "A hub repeats every frame.";
    const Quiz quiz = withOwn({question});
    setLanguage("de");
    openEditor(dashboardKey(quiz), question);
    // Chosen by its German name; the answers it brings are the English True and False.
    chooseType("Wahr oder falsch");
    EXPECT_EQ(editor()->form().answers(),
              (std::vector<AnswerRow>{{"True", true}, {"False", false}}));
    EXPECT_EQ(find<QLineEdit>("answerField1")->text(), "True");
    save();

    const auto stored = state.read(quizProvider(dashboardKey(quiz))).value().quiz.questions.back();
    ASSERT_EQ(stored.id, 10000);
    ASSERT_EQ(stored.answers.size(), 2u);
    EXPECT_EQ(stored.answers[0].text, "True");
    EXPECT_EQ(stored.answers[1].text, "False");
    // No German answer text reaches the stored file.
    EXPECT_THAT(testing::storedQuestions("NetworkingEssentials-en"), Not(HasSubstr("Wahr")));
}

// Declared early so SaveFailure can point at its member functions.
class SaveFailureTest;

struct SaveFailure {
    const char* name;
    // Presses Save on a filled form so that the save fails.
    void (SaveFailureTest::*pressSave)();
    const char* message;
};

void PrintTo(const SaveFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class SaveFailureTest : public EditQuestionTest, public ::testing::WithParamInterface<SaveFailure> {
public:
    // The click only starts the save, which is deferred; there is no settle before the invalidate.
    void pressSaveAndLoseTheQuiz() {
        click(find<PrimaryButton>("saveQuestionButton")->button());
        // The quiz goes before the deferred save looks at it.
        state.invalidate(quizProvider(dashboardKey(m_quiz)));
        // One round of events runs the deferred save, which finds the quiz gone.
        QCoreApplication::processEvents();
    }
    void pressSaveOnAFullDisk() {
        // Writes fail only while this object lives, so only the one save meets them.
        const testing::FailingWrites full(testing::FailingWrites::all());
        save();
    }
};

TEST_P(SaveFailureTest, SaysSoForFourSeconds) {
    openEditor(dashboardKey(m_quiz), std::nullopt);
    find<QPlainTextEdit>("questionTextField")->setPlainText("Fresh question");
    typeAnswer(1, "Yes");
    typeAnswer(2, "No");
    click(correct(1));
    (this->*GetParam().pressSave)();

    // Joined so that any second message shows up in the failure text.
    ASSERT_EQ(bottomMessages().join("; ").toStdString(), GetParam().message);
    // Read from the queue, not the clock: a loaded machine could pass four seconds before a read.
    EXPECT_EQ(BottomMessageQueue::of(&host)->currentShowTime(), std::chrono::seconds(4));
    EXPECT_EQ(router.location(), "/edit-question");
}

INSTANTIATE_TEST_SUITE_P(
    EveryCause, SaveFailureTest,
    ::testing::Values(SaveFailure{"QuizUnavailable", &SaveFailureTest::pressSaveAndLoseTheQuiz,
                                  "Error saving: Quiz data unavailable."},
                      SaveFailure{"WriteFails", &SaveFailureTest::pressSaveOnAFullDisk,
                                  "Error saving question."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditQuestionTest, UnknownCategoryMustBeChosenBeforeTheSave) {
    Question question = ownQuestion(10000, 777);
    const Quiz quiz = withOwn({question});
    openEditor(dashboardKey(quiz), question);

    auto* category = find<QComboBox>("categoryChoice");
    // 777 matches no category, so nothing is selected and the index is -1.
    EXPECT_EQ(category->currentIndex(), -1);
    EXPECT_TRUE(find<QLabel>("categoryError")->isVisible());
    EXPECT_EQ(find<QLabel>("categoryError")->text(), "Category required");
    EXPECT_FALSE(saveEnabled());

    // Index 1 is the quiz's second category, which the stored question then carries.
    category->setCurrentIndex(1);
    emit category->activated(1);
    EXPECT_TRUE(saveEnabled());
    save();
    EXPECT_EQ(state.read(quizProvider(dashboardKey(quiz)))
                  .value()
                  .quiz.questions.back()
                  .questionCategoryId,
              m_quiz.categories[1].id);
}

TEST_F(EditQuestionTest, QuizWithoutCategoriesShowsTheFormWithItsError) {
    // A quiz made through the list manager starts with no categories.
    const QuizListItem created = AppRouter::quizListManager()->createNewQuiz("Empty Quiz");
    openEditor(created, std::nullopt);

    // The load has finished; the form is shown even though the category is in error.
    EXPECT_FALSE(find<LoadingStack>("editQuestionBody")->isLoading());
    EXPECT_TRUE(find<QWidget>("questionForm")->isVisible());
    EXPECT_FALSE(find<QComboBox>("categoryChoice")->isEnabled());
    EXPECT_THAT(find<QLabel>("categoryError")->text().toStdString(),
                HasSubstr("This quiz has no categories yet."));
    find<QPlainTextEdit>("questionTextField")->setPlainText("Question");
    typeAnswer(1, "Yes");
    typeAnswer(2, "No");
    click(correct(1));
    // Without a category the form cannot be saved, even with everything else filled in.
    EXPECT_FALSE(saveEnabled());
}

TEST_F(EditQuestionTest, FailedQuizLoadShowsOneLineInsteadOfTheForm) {
    QuizListItem missing = testing::shippedEntry();
    // The changed id and name belong to no quiz, so loading its data fails.
    missing.id = 55;
    missing.quizname = "Nowhere";
    openEditor(missing, std::nullopt);

    auto* body = find<LoadingStack>("editQuestionBody");
    EXPECT_TRUE(body->showsError());
    EXPECT_THAT(body->errorText().toStdString(), HasSubstr("Error loading quiz data: "));
}

}  // namespace
}  // namespace trainer
