// An edit of an own question, its text, answers and explanation, stopped after each file of its
// save as a crash or a power loss stops it: the next load finds the question either as it was or
// as it was edited, never the one's text beside the other's explanation.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "domain/authoring/explanation_edit.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/file_error.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::entry;

constexpr int kOwnId = 10000;

// What the question says in one version, and the explanation that goes with it.
struct Version {
    std::string text;
    std::string rightAnswer;
    std::string explanation;
};

const Version kBefore{"Routers forward packets by IP address.", "Layer 3",
                      "Routing works on addresses of layer 3."};
const Version kAfter{"Switches forward frames by MAC address.", "Layer 2",
                     "Switching works on addresses of layer 2."};

Question ownQuestion(const Version& version, int explanationId) {
    const bool layer3 = version.rightAnswer == "Layer 3";
    return {.id = kOwnId,
            .questionCategoryId = 1,
            .questionType = QuestionType::SINGLE_CHOICE,
            .text = version.text,
            .parameters = "author:user",
            .explanationId = explanationId,
            .score = 1,
            .answers = {{1, layer3, "Layer 3", 0}, {2, !layer3, "Layer 2", 0}}};
}

template <typename Record>
const Record* withId(const ContentList<Record>& records, int id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

// Puts the question in the place of the one with its id, or after the others.
void addOrReplace(ContentList<Question>& questions, const Question& question) {
    const auto found = std::ranges::find(questions, question.id, &Question::id);
    if (found == questions.end()) {
        questions.push_back(question);
    } else {
        questions.edit(static_cast<std::size_t>(found - questions.begin())) = question;
    }
}

// The own question of the quiz as the user sees it: its text, the answer marked right and the
// text of the explanation it names.
Version shownVersion(const Quiz& quiz) {
    const Question* question = withId(quiz.questions, kOwnId);
    if (question == nullptr) {
        return {"no question", "", ""};
    }
    const auto right = std::ranges::find(question->answers, true, &Answer::isCorrect);
    const Explanation* explanation = withId(quiz.explanations, question->explanationId);
    return {question->text, right == question->answers.end() ? "none" : right->text,
            explanation == nullptr ? "no explanation" : explanation->text};
}

bool operator==(const Version& one, const Version& other) {
    return one.text == other.text && one.rightAnswer == other.rightAnswer &&
           one.explanation == other.explanation;
}

void PrintTo(const Version& version, std::ostream* out) {
    *out << '"' << version.text << "\" (" << version.rightAnswer << ") explained by \""
         << version.explanation << '"';
}

class QuestionEditTest : public ::testing::Test {
protected:
    QuestionEditTest() {
        QuizManager::clearCacheForTesting();
        testing::installShippedQuiz(m_folder, "bundle", R"([{"id": 8, "quizname": "Net Basics"}])");
        LoadedQuiz loaded = m_manager.build(entry());
        edit(loaded, kBefore);
        m_manager.saveQuiz(loaded);
    }
    ~QuestionEditTest() override { QuizManager::clearCacheForTesting(); }

    // What the editor does on a save: the question in its place (or added), its explanation
    // field's text stored with it.
    static void edit(LoadedQuiz& loaded, const Version& version) {
        Quiz& quiz = loaded.quiz;
        const Question* stored = withId(quiz.questions, kOwnId);
        const int explanationId = stored ? stored->explanationId : 0;
        const Explanation* shown = withId(quiz.explanations, explanationId);
        const ExplanationEdit explanation = editExplanation(
            quiz, kOwnId, explanationId, shown ? shown->text : "", version.explanation);
        addOrReplace(quiz.questions, ownQuestion(version, explanation.explanationId));
        applyExplanationEdit(explanation, quiz.explanations);
    }
    Quiz freshLoad() const {
        QuizManager::clearCacheForTesting();
        return QuizManager(AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                           testing::kTestKey, m_clock)
            .build(entry())
            .quiz;
    }

    testing::TemporaryFolder m_folder;
    testing::LogCapture m_logs;
    std::shared_ptr<const WallClock> m_clock =
        std::make_shared<SettableWallClock>(makeLocalDateTime(2026, 3, 7, 9, 30));
    QuizManager m_manager{AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                          testing::kTestKey, m_clock};
};

// Where the save stops: after the file that names it, `filesWritten` files in.
struct StopPoint {
    const char* name;
    int filesWritten;
    bool edited;  // whether the next load finds the edit
    // Whether the save says it failed: once the questions file names the edit, the files after
    // it wait for the next save, and past the metadata only the list's count of user questions
    // is left, which fails no save.
    bool fails = true;
};

// The save with every write after the stop point's failing.
void saveStoppedAt(const StopPoint& stop, const QuizManager& manager, const LoadedQuiz& loaded) {
    const testing::FailingWrites stopped(testing::FailingWrites::afterFiles(stop.filesWritten));
    if (stop.fails) {
        EXPECT_THROW(manager.saveQuiz(loaded), FileError);
    } else {
        EXPECT_NO_THROW(manager.saveQuiz(loaded));
    }
}

void PrintTo(const StopPoint& stop, std::ostream* out) {
    *out << stop.name;
}

class StoppedQuestionEditTest : public QuestionEditTest,
                                public ::testing::WithParamInterface<StopPoint> {};

TEST_P(StoppedQuestionEditTest, LeavesTheQuestionWholeAsItWasOrAsEdited) {
    const StopPoint& stop = GetParam();
    LoadedQuiz loaded = m_manager.build(entry());
    ASSERT_EQ(shownVersion(loaded.quiz), kBefore);
    edit(loaded, kAfter);
    saveStoppedAt(stop, m_manager, loaded);

    EXPECT_EQ(shownVersion(freshLoad()), stop.edited ? kAfter : kBefore);

    LoadedQuiz again = m_manager.build(entry());
    edit(again, kAfter);
    m_manager.saveQuiz(again);
    EXPECT_EQ(shownVersion(freshLoad()), kAfter) << "the edit made again";
}

// No screen replaces a category today; saves keep the same order for categories all the same.
TEST_P(StoppedQuestionEditTest, CategoryThatTheSaveReplacesStaysUntilTheQuestionNamesTheNewOne) {
    const StopPoint& stop = GetParam();
    const auto switchTo = [](LoadedQuiz& loaded, const QuestionCategory& category) {
        ContentList<QuestionCategory>& categories = loaded.quiz.categories;
        const auto own = std::ranges::find_if(categories, &QuestionCategory::isUserCreated);
        if (own == categories.end()) {
            categories.push_back(category);
        } else {
            categories.edit(static_cast<std::size_t>(own - categories.begin())) = category;
        }
        Question question = *withId(loaded.quiz.questions, kOwnId);
        question.questionCategoryId = category.id;
        addOrReplace(loaded.quiz.questions, question);
    };
    LoadedQuiz loaded = m_manager.build(entry());
    switchTo(loaded, {.id = 10001, .name = "Old topic"});
    m_manager.saveQuiz(loaded);
    loaded = m_manager.build(entry());
    switchTo(loaded, {.id = 10002, .name = "New topic"});
    saveStoppedAt(stop, m_manager, loaded);

    const Quiz after = freshLoad();
    const QuestionCategory* category =
        withId(after.categories, withId(after.questions, kOwnId)->questionCategoryId);
    ASSERT_NE(category, nullptr) << "the question names a category that no file holds";
    EXPECT_EQ(category->name, stop.edited ? "New topic" : "Old topic");
}

INSTANTIATE_TEST_SUITE_P(Files, StoppedQuestionEditTest,
                         ::testing::Values(StopPoint{"BeforeTheFirstFile", 0, false},
                                           StopPoint{"AfterTheCategories", 1, false},
                                           StopPoint{"AfterTheExplanations", 2, false},
                                           StopPoint{"AfterTheQuestions", 3, true, false},
                                           StopPoint{"AfterTheRecordsWithoutTheOldOne", 4, true,
                                                     false},
                                           StopPoint{"AfterTheMetadata", 5, true, false}),
                         [](const auto& info) { return std::string("Stopped") + info.param.name; });

}  // namespace
}  // namespace trainer
