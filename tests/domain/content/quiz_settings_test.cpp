// What the quiz settings editor stores takes effect: the exam settings reach the built quiz and
// the statistics engine alike, and a quiz that the user created moves to another language with
// its files and its list entry, or not at all.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "domain/content/exam_settings_file.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/training/exam_settings_reader.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using testing::entry;
using ::testing::HasSubstr;

// Names of the regular files directly in the folder, held in a set so that before and after
// comparisons ignore listing order. Subfolders such as encrypted are left out.
std::set<std::string> fileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.is_regular_file()) {
            names.insert(file.path().filename().string());
        }
    }
    return names;
}

class QuizSettingsTest : public ::testing::Test {
protected:
    // Clears the shared shipped cache and installs a shipped quiz 8, "Net Basics" in en, in the
    // bundle, described by the given list JSON.
    QuizSettingsTest() {
        QuizManager::clearCacheForTesting();
        testing::installShippedQuiz(m_folder, "bundle",
                                    R"([{"id": 8, "quizname": "Net Basics", "language": "en"}])");
    }
    ~QuizSettingsTest() override { QuizManager::clearCacheForTesting(); }

    std::filesystem::path quizFolder() const { return m_folder.path() / "documents/data/quizzes"; }
    // Looks the quiz up in a freshly loaded list, so a test sees what was stored rather than a
    // value returned earlier. A missing id fails the test and returns a default item.
    QuizListItem listed(int quizId) const {
        for (const QuizListItem& item : m_list.loadQuizList()) {
            if (item.id == quizId) {
                return item;
            }
        }
        ADD_FAILURE() << "no entry " << quizId;
        return {};
    }
    // The exam settings that the statistics engine measures readiness against.
    ExamSettings engineSettings(int quizId) const {
        // The sources are wired the way the test environment sets them up over the same folders,
        // so the engine reads the files the manager wrote.
        const ExamSettingsSources sources =
            testing::testEnvironment(m_folder.path() / "documents", m_folder.path() / "bundle",
                                     m_clock, nullptr)
                .examSettings;
        return readExamSettings(quizId, true, sources, {});
    }

    testing::TemporaryFolder m_folder;
    testing::LogCapture m_logs;
    std::shared_ptr<SettableWallClock> m_clock =
        std::make_shared<SettableWallClock>(makeLocalDateTime(2026, 3, 7, 9, 30));
    QuizManager m_manager{AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                          testing::kTestKey, m_clock};
    // The list and the manager share the folders and the clock, so entries the list creates can be
    // built and moved by the manager.
    QuizListManager m_list{AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                           m_clock};
};

TEST_F(QuizSettingsTest, SavedExamSettingsReachTheBuiltQuizAndTheStatisticsEngine) {
    Quiz settings = QuizManager::getUserContent(m_manager.build(entry()).quiz);
    EXPECT_EQ(settings.timeForExam, 60) << "the shipped settings before any save";
    settings.timeForExam = 45;
    settings.questionsInExam = 25;
    settings.percentageToPassExam = 72.5;

    m_manager.updateQuizSettings(settings);

    EXPECT_EQ(m_folder.read(quizFolder() / "quiz_8-metadata.json"),
              R"({"time_for_exam":45,"questions_in_exam":25,"percentage_to_pass_exam":72.5})");
    const Quiz built = m_manager.build(entry()).quiz;
    EXPECT_EQ(built.timeForExam, 45);
    EXPECT_EQ(built.questionsInExam, 25);
    EXPECT_DOUBLE_EQ(built.percentageToPassExam, 72.5);
    EXPECT_EQ(engineSettings(8), (ExamSettings{45, 25, 72.5}));
}

// A quiz made by the list also takes saved settings. Its pass percentage, never set, reaches the
// engine as 0.0.
TEST_F(QuizSettingsTest, UserCreatedQuizTakesItsExamSettingsToo) {
    const QuizListItem created = m_list.createNewQuiz("Own Quiz");
    Quiz settings = QuizManager::getUserContent(m_manager.build(created).quiz);
    settings.questionsInExam = 10;
    settings.timeForExam = 7;

    m_manager.updateQuizSettings(settings);

    const Quiz built = m_manager.build(created).quiz;
    EXPECT_EQ(built.questionsInExam, 10);
    EXPECT_EQ(built.timeForExam, 7);
    EXPECT_EQ(engineSettings(created.id), (ExamSettings{7, 10, 0.0}));
}

// Text that is not JSON, a fractional time and a JSON array are each rejected. The build keeps the
// content's 60 and 40 and logs an error for quiz 8.
TEST_F(QuizSettingsTest, UnreadableExamSettingsLeaveTheContentsSettings) {
    for (const std::string text :
         {"not json", R"({"time_for_exam": 45.5})", R"(["time_for_exam", 45])"}) {
        m_folder.write(quizFolder() / "quiz_8-metadata.json", text);
        const Quiz built = m_manager.build(entry()).quiz;
        EXPECT_EQ(built.timeForExam, 60) << text;
        EXPECT_EQ(built.questionsInExam, 40) << text;
        EXPECT_TRUE(m_logs.contains("Error reading the exam settings of quiz 8")) << text;
    }
}

// After a user question is saved, moving the quiz to de changes its list entry and leaves no
// OwnQuiz-en files. The rebuilt quiz keeps the question, and the next save writes under the
// OwnQuiz-de stem only.
TEST_F(QuizSettingsTest, UserCreatedQuizMovesToAnotherLanguageWithItsFilesAndEntry) {
    const QuizListItem created = m_list.createNewQuiz("Own Quiz");
    LoadedQuiz loaded = m_manager.build(created);
    Question own{.id = 10000,
                 .text = "Eigene Frage",
                 .parameters = "author:user",
                 .answers = {{1, true, "Ja", 0}, {2, false, "Nein", 0}}};
    loaded.quiz.questions.push_back(own);
    m_manager.saveQuiz(loaded);
    // A quiz with shipped content cannot move, as quiz 8 shows in the next test, so this quiz must
    // have none.
    EXPECT_FALSE(m_manager.hasShippedContent(listed(created.id)));

    const QuizListItem moved = m_manager.changeLanguage(created.id, "de");

    EXPECT_EQ(moved.language, "de");
    EXPECT_EQ(listed(created.id), moved);
    const std::set<std::string> files = fileNames(quizFolder());
    EXPECT_EQ(files.count("OwnQuiz-en-questions.csv") + files.count("OwnQuiz-en-metadata.json") +
                  files.count("OwnQuiz-en-categories.csv") +
                  files.count("OwnQuiz-en-explanations.csv"),
              0u);
    const LoadedQuiz rebuilt = m_manager.build(moved);
    EXPECT_EQ(rebuilt.quiz.language, "de");
    ASSERT_EQ(rebuilt.quiz.questions.size(), 1u);
    EXPECT_EQ(rebuilt.quiz.questions.front().text, "Eigene Frage");

    // A later save of the moved quiz lands in the files of its new stem.
    m_manager.saveQuiz(rebuilt);
    EXPECT_TRUE(std::filesystem::exists(quizFolder() / "OwnQuiz-de-questions.csv"));
    EXPECT_FALSE(std::filesystem::exists(quizFolder() / "OwnQuiz-en-questions.csv"));
}

TEST_F(QuizSettingsTest, LanguageChangesThatWouldLoseOrMixContentAreRefused) {
    const QuizListItem own = m_list.createNewQuiz("Own Quiz");
    const QuizListItem other = m_list.createNewQuiz("Second");
    m_manager.changeLanguage(other.id, "de");
    const QuizListItem third = m_list.createNewQuiz("Third");
    m_folder.write(quizFolder() / "Third-de-questions.csv", "someone's file");
    // The bytes of the quiz's own file, but through a link: no copy that a move wrote.
    const QuizListItem fourth = m_list.createNewQuiz("Fourth");
    // The same bytes as Fourth's own question file, reached through a symlink, so identical
    // content alone does not count as a copy left by a move.
    const std::filesystem::path elsewhere = m_folder.write(
        "elsewhere/questions.csv", m_folder.read(quizFolder() / "Fourth-en-questions.csv"));
    std::filesystem::create_symlink(elsewhere, quizFolder() / "Fourth-de-questions.csv");
    // A user quiz whose name gives the stem of the shipped quiz in another language.
    m_folder.write("bundle/data/quizzes/quiz_data/OwnQuiz-de-metadata.json", "{}");
    struct Case {
        int quizId;
        std::string language;
        std::string message;
    };
    // The refused cases are: the shipped quiz, a target stem that shipped content already uses,
    // target files already present, a target reached through the symlink, an unknown id, and a
    // language that would put a slash into the stem.
    const std::vector<Case> cases{
        {8, "de", "is shipped in one language only"},
        {own.id, "de", "Shipped content uses the file name OwnQuiz-de"},
        {third.id, "de", "The files of the quiz \"Third-de\" already exist"},
        {fourth.id, "de", "The files of the quiz \"Fourth-de\" already exist"},
        {99, "de", "Quiz not found"},
        {own.id, "d/e", "OwnQuiz-d/e"},
    };
    // Snapshots taken once before the loop. After every refused case, both the list file and the
    // set of file names must still match them exactly.
    const std::string listBefore = m_folder.read(quizFolder() / "quiz_list.json");
    const std::set<std::string> filesBefore = fileNames(quizFolder());
    for (const Case& test : cases) {
        try {
            m_manager.changeLanguage(test.quizId, test.language);
            ADD_FAILURE() << "moved " << test.quizId << " to " << test.language;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(test.message)) << test.quizId;
        }
        EXPECT_EQ(m_folder.read(quizFolder() / "quiz_list.json"), listBefore) << test.quizId;
        EXPECT_EQ(fileNames(quizFolder()), filesBefore) << test.quizId;
    }
}

// Stems are compared without regard to case. "own quiz" sanitizes to ownquiz, and Own Quiz already
// holds ownquiz-de, so the move is refused and the entry stays in en.
TEST_F(QuizSettingsTest, LanguageChangeTakenByAnotherListedQuizIsRefused) {
    const QuizListItem first = m_list.createNewQuiz("Own Quiz");
    m_manager.changeLanguage(first.id, "de");
    const QuizListItem second = m_list.createNewQuiz("own quiz");

    EXPECT_THAT([&] { m_manager.changeLanguage(second.id, "de"); },
                ::testing::ThrowsMessage<std::invalid_argument>(
                    HasSubstr("The quiz \"Own Quiz\" uses the file name ownquiz-de")));
    EXPECT_EQ(listed(second.id).language, "en");
}

// A write failing on the last target file must undo the earlier copies. The file set and the list
// stay as before, the error is logged, and the quiz still builds in en.
TEST_F(QuizSettingsTest, FailurePartWayPutsTheMovedFilesBack) {
    const QuizListItem created = m_list.createNewQuiz("Own Quiz");
    const std::set<std::string> before = fileNames(quizFolder());
    // The last copy cannot be written; by then the metadata and two CSV files are copied.
    const testing::FailingWrites full(
        testing::FailingWrites::nextWriteOf(quizFolder() / "OwnQuiz-de-questions.csv"));

    EXPECT_ANY_THROW(m_manager.changeLanguage(created.id, "de"));

    EXPECT_EQ(fileNames(quizFolder()), before);
    EXPECT_TRUE(m_logs.contains("Error moving quiz OwnQuiz-en to OwnQuiz-de"));
    EXPECT_EQ(listed(created.id).language, "en");
    EXPECT_EQ(m_manager.build(created).quiz.language, "en");
}

// A load of the list removes what a stopped move left under a stem the list does not name, but
// only files whose metadata says they are the quiz's own in that stem's language.
struct UnlistedStemCase {
    // Label printed by PrintTo and used as the suffix of the instantiated test's name.
    const char* name;
    std::string metadata;  // of "OwnQuiz-de", with ID for the quiz's id; empty for none
    // Whether one load of the list is expected to delete both OwnQuiz-de files.
    bool removed;
};

// Prints only the case name, so failure output shows a readable label instead of the struct's raw
// bytes.
void PrintTo(const UnlistedStemCase& unlisted, std::ostream* out) {
    *out << unlisted.name;
}

class UnlistedStemTest : public QuizSettingsTest,
                         public ::testing::WithParamInterface<UnlistedStemCase> {};

// A stray OwnQuiz-de question file is left in the folder, with metadata built from the case and ID
// replaced by the created quiz's id. One load of the list removes both files only when that
// metadata names this quiz and de, and the quiz stays in en in every case.
TEST_P(UnlistedStemTest, GoesAtTheNextLoadOnlyWhenItsMetadataNamesTheQuizInItsLanguage) {
    const UnlistedStemCase& unlisted = GetParam();
    const QuizListItem created = m_list.createNewQuiz("Own Quiz");
    m_folder.write(quizFolder() / "OwnQuiz-de-questions.csv", "a copy, or someone's file");
    std::string metadata = unlisted.metadata;
    if (const auto at = metadata.find("ID"); at != std::string::npos) {
        metadata.replace(at, 2, std::to_string(created.id));
    }
    if (!metadata.empty()) {
        m_folder.write(quizFolder() / "OwnQuiz-de-metadata.json", metadata);
    }
    const std::set<std::string> before = fileNames(quizFolder());

    m_list.loadQuizList();

    std::set<std::string> expected = before;
    if (unlisted.removed) {
        expected.erase("OwnQuiz-de-questions.csv");
        expected.erase("OwnQuiz-de-metadata.json");
    }
    EXPECT_EQ(fileNames(quizFolder()), expected);
    EXPECT_EQ(listed(created.id).language, "en");
    EXPECT_EQ(m_manager.build(created).quiz.language, "en");
}

// Of the five cases, only the first, which names the quiz's own id and de, is removed. Another id,
// another language, broken JSON or missing metadata all keep the files.
INSTANTIATE_TEST_SUITE_P(
    Metadata, UnlistedStemTest,
    ::testing::Values(
        UnlistedStemCase{"NamingTheQuizInThatLanguage", R"({"id": ID, "language": "de"})", true},
        UnlistedStemCase{"NamingAnotherQuiz", R"({"id": 4711, "language": "de"})", false},
        UnlistedStemCase{"NamingTheQuizInAnotherLanguage", R"({"id": ID, "language": "en"})",
                         false},
        UnlistedStemCase{"NotJson", "{\"id\": ID,", false}, UnlistedStemCase{"Missing", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
