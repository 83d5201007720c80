// A quiz that the user created, moved to another language and stopped at each file of the move, as
// a kill stops it or a failing save of the list: the next start finds the quiz whole under one
// language, every question with its category and explanation, never some files under the old
// stem and the rest under the new one; and the move, made again, ends whole, also after an edit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "domain/authoring/explanation_edit.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/file_error.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/recorded_folder_syncs.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

// What a kill leaves: nothing after it runs, no failure handling either. It is no std::exception,
// so no error path of the program catches it.
struct Killed {};

// How the write or removal of one file ends the move.
enum class Ending {
    Killed,               // right after the file landed
    FailedBeforeLanding,  // as a full disk fails it
    FailedAfterLanding,   // as a failed sync of its folder, after the rename
    KilledAfterRemoval,   // right after the file went, before its folder was synced
};

// The stem that the quiz moves to.
const std::string kNewStem = "OwnQuiz-de";

// Writes as usual, up to the move's write of `file`, which ends as told. The move's own writes
// begin with its first file under the new stem: the list's writes before that are the load's.
// A removal ends at the first folder sync after `file` is gone, which only the move removes.
class MoveEndingAt {
public:
    MoveEndingAt(const std::filesystem::path& file, Ending ending) {
        if (ending == Ending::KilledAfterRemoval) {
            m_syncs.emplace([file](const std::filesystem::path&) {
                std::error_code ignored;
                if (!std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) {
                    throw Killed{};
                }
                return 0;
            });
            return;
        }
        m_previous =
            setFileWriter([file, ending, moving = std::make_shared<bool>(false)](
                              const std::filesystem::path& target, std::string_view content) {
                *moving = *moving || target.filename().string().starts_with(kNewStem + "-");
                const bool ends = *moving && target == file;
                if (ends && ending == Ending::FailedBeforeLanding) {
                    throw FileError("write", target, std::strerror(ENOSPC));
                }
                writeFileToDisk(target, content);
                if (ends && ending == Ending::Killed) {
                    throw Killed{};
                }
                if (ends) {
                    throw NotDurableError("sync the folder of", target, std::strerror(EIO));
                }
            });
    }
    ~MoveEndingAt() {
        if (!m_syncs) {
            setFileWriter(std::move(m_previous));
        }
    }
    MoveEndingAt(const MoveEndingAt&) = delete;
    MoveEndingAt& operator=(const MoveEndingAt&) = delete;

private:
    FileWriter m_previous;
    std::optional<testing::RecordedFolderSyncs> m_syncs;
};

// What a question shows: its text, its category's name and its explanation's text.
std::vector<std::string> shownQuestions(const Quiz& quiz) {
    std::vector<std::string> shown;
    for (const Question& question : quiz.questions) {
        const auto category =
            std::ranges::find(quiz.categories, question.questionCategoryId, &QuestionCategory::id);
        const auto explanation =
            std::ranges::find(quiz.explanations, question.explanationId, &Explanation::id);
        shown.push_back(
            question.text + " | " +
            (category == quiz.categories.end() ? "no category" : category->name) + " | " +
            (explanation == quiz.explanations.end() ? "no explanation" : explanation->text));
    }
    return shown;
}

const std::vector<std::string> kOwnQuestions{
    "Which layer routes packets? | Own topic | Routing is the work of layer 3.",
    "Which layer switches frames? | Own topic | Switching is the work of layer 2."};
// After the first question and its explanation were edited.
const std::vector<std::string> kEditedQuestions{
    "Which layer routes packets between networks? | Own topic | Routers work on layer 3.",
    "Which layer switches frames? | Own topic | Switching is the work of layer 2."};

class LanguageMoveTest : public ::testing::Test {
protected:
    LanguageMoveTest() {
        QuizManager::clearCacheForTesting();
        testing::installShippedQuiz(m_folder, "bundle",
                                    R"([{"id": 8, "quizname": "Net Basics", "language": "en"}])");
        m_quizId = quizList().createNewQuiz("Own Quiz").id;
        writeOwnQuestions();
    }
    ~LanguageMoveTest() override { QuizManager::clearCacheForTesting(); }

    QuizListManager quizList() const {
        return QuizListManager(AssetFolder(m_folder.path() / "bundle"),
                               m_folder.path() / "documents", m_clock);
    }
    // A manager as a new start makes one, with nothing cached.
    QuizManager quizManager() const {
        QuizManager::clearCacheForTesting();
        return QuizManager(AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                           testing::kTestKey, m_clock);
    }
    std::filesystem::path quizFolder() const { return m_folder.path() / "documents/data/quizzes"; }

    // The quiz as the next start lists and builds it.
    struct Found {
        std::string listedLanguage;
        std::string builtLanguage;
        std::vector<std::string> questions;
    };
    Found freshLoad() const {
        if (const std::optional<QuizListItem> item = listed()) {
            const Quiz quiz = quizManager().build(*item).quiz;
            return {item->language, quiz.language, shownQuestions(quiz)};
        }
        return {"not listed", "", {}};
    }
    std::optional<QuizListItem> listed() const {
        for (const QuizListItem& item : quizList().loadQuizList()) {
            if (item.id == m_quizId) {
                return item;
            }
        }
        return std::nullopt;
    }
    void expectWholeIn(const std::string& language, const std::string& when,
                       const std::vector<std::string>& questions = kOwnQuestions) const {
        const Found found = freshLoad();
        EXPECT_EQ(found.listedLanguage, language) << when;
        EXPECT_EQ(found.builtLanguage, language) << when;
        EXPECT_EQ(found.questions, questions) << when;
    }
    // The first question and its explanation, edited as the editor stores them.
    void editFirstQuestion() const {
        const QuizManager manager = quizManager();
        LoadedQuiz loaded = manager.build(listed().value());
        Quiz& quiz = loaded.quiz;
        const auto first = std::ranges::find(quiz.questions, 10000, &Question::id);
        ASSERT_NE(first, quiz.questions.end());
        const ExplanationEdit edit =
            editExplanation(quiz, first->id, first->explanationId,
                            "Routing is the work of layer 3.", "Routers work on layer 3.");
        Question& question =
            quiz.questions.edit(static_cast<std::size_t>(first - quiz.questions.begin()));
        question.text = "Which layer routes packets between networks?";
        question.explanationId = edit.explanationId;
        applyExplanationEdit(edit, quiz.explanations);
        manager.saveQuiz(loaded);
    }
    std::set<std::string> stemsInFolder() const {
        std::set<std::string> stems;
        for (const auto& file : std::filesystem::directory_iterator(quizFolder())) {
            const std::string name = file.path().filename().string();
            for (const std::string& stem : {std::string("OwnQuiz-en"), kNewStem}) {
                if (name.starts_with(stem + "-")) {
                    stems.insert(stem);
                }
            }
        }
        return stems;
    }

    testing::TemporaryFolder m_folder;
    testing::LogCapture m_logs;
    std::shared_ptr<const WallClock> m_clock =
        std::make_shared<SettableWallClock>(makeLocalDateTime(2026, 3, 7, 9, 30));
    int m_quizId = 0;

private:
    // Two questions of the user's own, in a category and with explanations of the user's own.
    void writeOwnQuestions() const {
        const QuizManager manager = quizManager();
        LoadedQuiz loaded = manager.build(quizList().loadQuizList().back());
        loaded.quiz.categories.push_back({.id = 10000, .name = "Own topic"});
        loaded.quiz.explanations.push_back(
            {.id = 10000, .name = "Routing", .text = "Routing is the work of layer 3."});
        loaded.quiz.explanations.push_back(
            {.id = 10001, .name = "Switching", .text = "Switching is the work of layer 2."});
        const auto question = [](int id, const std::string& text, int explanationId) {
            return Question{.id = id,
                            .questionCategoryId = 10000,
                            .text = text,
                            .parameters = "author:user",
                            .explanationId = explanationId,
                            .answers = {{1, true, "Layer 3", 0}, {2, false, "Layer 2", 0}}};
        };
        loaded.quiz.questions.push_back(question(10000, "Which layer routes packets?", 10000));
        loaded.quiz.questions.push_back(question(10001, "Which layer switches frames?", 10001));
        manager.saveQuiz(loaded);
    }
};

// Where the move stops: at the write of `file` (below the quiz folder), ended as told.
struct StopPoint {
    const char* name;
    const char* file;
    Ending ending;
    const char* language;  // the one the next start finds the quiz in
};

void PrintTo(const StopPoint& stop, std::ostream* out) {
    *out << stop.name;
}

class StoppedLanguageMoveTest : public LanguageMoveTest,
                                public ::testing::WithParamInterface<StopPoint> {};

TEST_P(StoppedLanguageMoveTest, LeavesTheQuizWholeUnderOneLanguage) {
    const StopPoint& stop = GetParam();
    expectWholeIn("en", "before the move");
    {
        const MoveEndingAt stopped(quizFolder() / stop.file, stop.ending);
        EXPECT_ANY_THROW(quizManager().changeLanguage(m_quizId, "de"));
    }

    expectWholeIn(stop.language, "after the stop");

    EXPECT_EQ(quizManager().changeLanguage(m_quizId, "de").language, "de");
    expectWholeIn("de", "after the move made again");
    EXPECT_EQ(quizManager().changeLanguage(m_quizId, "en").language, "en");
    expectWholeIn("en", "after the move back");
    EXPECT_EQ(stemsInFolder(), std::set<std::string>{"OwnQuiz-en"});
}

// A stop leaves nothing that blocks the moves after it: the next start finishes what the stop
// left, and once the quiz has been edited, the move made again ends whole under the new stem.
TEST_P(StoppedLanguageMoveTest, EditAfterTheStopAndTheNextMoveEndWholeUnderOneStem) {
    const StopPoint& stop = GetParam();
    {
        const MoveEndingAt stopped(quizFolder() / stop.file, stop.ending);
        EXPECT_ANY_THROW(quizManager().changeLanguage(m_quizId, "de"));
    }
    expectWholeIn(stop.language, "after the stop");
    EXPECT_EQ(stemsInFolder(), std::set<std::string>{"OwnQuiz-" + std::string(stop.language)})
        << "after the next start";

    editFirstQuestion();
    expectWholeIn(stop.language, "after the edit", kEditedQuestions);

    EXPECT_EQ(quizManager().changeLanguage(m_quizId, "de").language, "de");
    expectWholeIn("de", "after the next move", kEditedQuestions);
    EXPECT_EQ(stemsInFolder(), std::set<std::string>{kNewStem});
}

// A list that was replaced but not made durable may still come back as it was after a power loss:
// until a later load has saved it again, the old files stay beside the copies it names.
TEST_F(LanguageMoveTest, OldFilesStayUntilTheSwitchedListIsDurable) {
    {
        const MoveEndingAt stopped(quizFolder() / "quiz_list.json", Ending::FailedAfterLanding);
        EXPECT_THROW(quizManager().changeLanguage(m_quizId, "de"), NotDurableError);
    }
    EXPECT_EQ(stemsInFolder(), (std::set<std::string>{"OwnQuiz-en", kNewStem}));
    for (const char* suffix :
         {"-metadata.json", "-categories.csv", "-explanations.csv", "-questions.csv"}) {
        EXPECT_TRUE(std::filesystem::exists(quizFolder() / ("OwnQuiz-en" + std::string(suffix))))
            << suffix;
    }

    expectWholeIn("de", "after the next load");
    EXPECT_EQ(stemsInFolder(), std::set<std::string>{kNewStem});
}

// A save of the list that fails may have put the new list in place or not (a failed sync of its
// folder comes after the rename); both are stops of their own. So is a stop while the old files
// go.
INSTANTIATE_TEST_SUITE_P(
    Files, StoppedLanguageMoveTest,
    ::testing::Values(
        StopPoint{"KilledAfterTheCategoriesCopy", "OwnQuiz-de-categories.csv", Ending::Killed,
                  "en"},
        StopPoint{"KilledAfterTheExplanationsCopy", "OwnQuiz-de-explanations.csv", Ending::Killed,
                  "en"},
        StopPoint{"KilledAfterTheQuestionsCopy", "OwnQuiz-de-questions.csv", Ending::Killed, "en"},
        StopPoint{"KilledAfterTheMetadataCopy", "OwnQuiz-de-metadata.json", Ending::Killed, "en"},
        StopPoint{"KilledAfterTheListBackup", "quiz_list.json.bak", Ending::Killed, "en"},
        StopPoint{"KilledAfterTheList", "quiz_list.json", Ending::Killed, "de"},
        StopPoint{"ListSaveFailedBeforeItLanded", "quiz_list.json", Ending::FailedBeforeLanding,
                  "en"},
        StopPoint{"ListSaveFailedAfterItLanded", "quiz_list.json", Ending::FailedAfterLanding,
                  "de"},
        StopPoint{"KilledAfterTheOldQuestionsRemoval", "OwnQuiz-en-questions.csv",
                  Ending::KilledAfterRemoval, "de"},
        StopPoint{"KilledAfterTheOldCategoriesRemoval", "OwnQuiz-en-categories.csv",
                  Ending::KilledAfterRemoval, "de"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
