// Two loaded copies of one quiz (two screens' entries, say), each changed as the editor or the
// import changes it and saved one after the other: both copies hand out the same next id for
// what they add, yet after a fresh load every question shows the explanation and category that
// its own copy gave it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "domain/authoring/explanation_edit.h"
#include "domain/authoring/question_import_service.h"
#include "domain/content/quiz_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::entry;

template <typename Record>
const Record* withId(const ContentList<Record>& records, int id) {
    // Finds the first record with this id by projecting each record onto its id member. Returns
    // nullptr when none matches, so callers must check before use.
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

// What each of the user's questions shows: its text, its category's name and its explanation.
std::vector<std::string> shownOwnQuestions(const Quiz& quiz) {
    std::vector<std::string> shown;
    for (const Question& question : quiz.questions) {
        // Shipped questions are skipped, so the result holds only the user's questions, in the
        // order the load gives them.
        if (!question.isUserCreated()) {
            continue;
        }
        // A missing category or explanation becomes a placeholder string instead of an error. A
        // question naming an id that no file holds then shows up as a mismatch against the
        // expected strings.
        const QuestionCategory* category = withId(quiz.categories, question.questionCategoryId);
        const Explanation* explanation = withId(quiz.explanations, question.explanationId);
        shown.push_back(question.text + " | " + (category ? category->name : "no category") +
                        " | " + (explanation ? explanation->text : "no explanation"));
    }
    return shown;
}

// Every call builds a user question ("author:user") in category 1 with the same two answers; only
// the id, text and explanation id differ.
Question ownQuestion(int id, const std::string& text, int explanationId) {
    return {.id = id,
            .questionCategoryId = 1,
            .questionType = QuestionType::SINGLE_CHOICE,
            .text = text,
            .parameters = "author:user",
            .explanationId = explanationId,
            .score = 1,
            .answers = {{1, true, "Layer 3", 0}, {2, false, "Layer 2", 0}}};
}

// The editor's save: the question's explanation field holds `text` from now on.
void explain(LoadedQuiz& loaded, int questionId, const std::string& text) {
    Quiz& quiz = loaded.quiz;
    // The question must already be in the copy, because the found iterator is dereferenced without
    // a check.
    const auto question = std::ranges::find(quiz.questions, questionId, &Question::id);
    const Explanation* shown = withId(quiz.explanations, question->explanationId);
    // The current field text is passed in, empty when the question names no explanation. The
    // result's explanation id is stored on the question before applyExplanationEdit puts the
    // change into the copy's explanations.
    const ExplanationEdit edit =
        editExplanation(quiz, questionId, question->explanationId, shown ? shown->text : "", text);
    quiz.questions.edit(static_cast<std::size_t>(question - quiz.questions.begin())).explanationId =
        edit.explanationId;
    applyExplanationEdit(edit, quiz.explanations);
}

// The import's save of a file with one question in a category of its own.
void importInto(const QuizManager& manager, const LoadedQuiz& loaded, int questionId,
                const std::string& topic) {
    // For id 10010 and topic "VLANs" the single CRLF-ended row is "10010,VLANs,single choice,What
    // is VLANs?,1,Yes,No,VLANs explained".
    const ImportResult result = QuestionImportService::importQuestions(
        {"topic-simple.csv",
         "ID,CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2,"
         "EXPLANATION\r\n" +
             std::to_string(questionId) + "," + topic + ",single choice,What is " + topic +
             "?,1,Yes,No," + topic + " explained\r\n"},
        QuizImportFormat::simple, loaded.quiz);
    // ASSERT in a void helper returns from the helper only. A failed import therefore skips the
    // save and fails the test with the topic named.
    ASSERT_EQ(result.message, "Import successful") << topic;
    // The import result goes to the save together with the copy.
    manager.saveQuiz(loaded, &result);
}

// Changes the copy and saves it.
using CopySave = std::function<void(const QuizManager&, LoadedQuiz&)>;

CopySave explainAndSave(int questionId, std::string text) {
    // The text is moved into the lambda, so each stored save owns its own string and can run long
    // after the table is built.
    return [questionId, text = std::move(text)](const QuizManager& manager, LoadedQuiz& copy) {
        explain(copy, questionId, text);
        manager.saveQuiz(copy);
    };
}

CopySave importAndSave(int questionId, std::string topic) {
    return [questionId, topic = std::move(topic)](const QuizManager& manager, LoadedQuiz& copy) {
        // importInto already saves, so this save has no separate save step.
        importInto(manager, copy, questionId, topic);
    };
}

// storedBefore and explanationsBefore are saved before either copy is built. shownAfter is what
// shownOwnQuestions must give after a fresh load.
struct TwoCopiesCase {
    const char* name;
    std::vector<Question> storedBefore;
    std::vector<Explanation> explanationsBefore;
    CopySave firstSave;
    CopySave secondSave;
    std::vector<std::string> shownAfter;
};

void PrintTo(const TwoCopiesCase& copies, std::ostream* out) {
    *out << copies.name;
}

// Each question names an explanation with the same id, held in kTheirExplanations.
const std::vector<Question> kTwoExplained{ownQuestion(10000, "Routing?", 10000),
                                          ownQuestion(10001, "Switching?", 10001)};
const std::vector<Explanation> kTheirExplanations{
    {.id = 10000, .name = "Routing", .text = "Routing, first words."},
    {.id = 10001, .name = "Switching", .text = "Switching, first words."}};

// In the first two cases both questions stay in shipped category 1, named "Addressing" in the
// expected strings. In the import case each question lands in a category named after its topic.
const TwoCopiesCase kTwoCopiesCases[]{
    {"EachChangesTheOwnExplanationOfAnotherQuestion",
     kTwoExplained,
     kTheirExplanations,
     explainAndSave(10000, "Routing works on layer 3."),
     explainAndSave(10001, "Switching works on layer 2."),
     {"Routing? | Addressing | Routing works on layer 3.",
      "Switching? | Addressing | Switching works on layer 2."}},
    {"EachExplainsAnotherQuestionForTheFirstTime",
     {ownQuestion(10000, "Routing?", 0), ownQuestion(10001, "Switching?", 0)},
     {},
     explainAndSave(10000, "Routing works on layer 3."),
     explainAndSave(10001, "Switching works on layer 2."),
     {"Routing? | Addressing | Routing works on layer 3.",
      "Switching? | Addressing | Switching works on layer 2."}},
    {"EachImportsAQuestionInACategoryOfItsOwn",
     {},
     {},
     importAndSave(10010, "VLANs"),
     importAndSave(10020, "NAT"),
     {"What is VLANs? | VLANs | VLANs explained", "What is NAT? | NAT | NAT explained"}},
};

class TwoCopiesEditTest : public ::testing::TestWithParam<TwoCopiesCase> {
protected:
    TwoCopiesEditTest() {
        QuizManager::clearCacheForTesting();
        testing::installShippedQuiz(m_folder, "bundle", R"([{"id": 8, "quizname": "Net Basics"}])");
    }
    ~TwoCopiesEditTest() override { QuizManager::clearCacheForTesting(); }

    // A manager as a new start makes one, with nothing cached.
    QuizManager quizManager() const {
        // The cache is cleared first, so a manager made here reads the stored files instead of
        // what an earlier manager cached.
        QuizManager::clearCacheForTesting();
        return QuizManager(AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                           testing::kTestKey, m_clock);
    }

    testing::TemporaryFolder m_folder;
    testing::LogCapture m_logs;
    std::shared_ptr<const WallClock> m_clock =
        std::make_shared<SettableWallClock>(makeLocalDateTime(2026, 3, 7, 9, 30));
};

TEST_P(TwoCopiesEditTest, EachQuestionShowsWhatItsOwnCopyGaveIt) {
    const TwoCopiesCase& copies = GetParam();
    const QuizManager manager = quizManager();
    LoadedQuiz before = manager.build(entry());
    // The questions and explanations are added to the shipped content and saved once, giving the
    // state that both copies start from.
    for (const Question& question : copies.storedBefore) {
        before.quiz.questions.push_back(question);
    }
    for (const Explanation& explanation : copies.explanationsBefore) {
        before.quiz.explanations.push_back(explanation);
    }
    manager.saveQuiz(before);
    // Both copies are built before either save. The second copy therefore lacks the first save's
    // change when it is saved.
    LoadedQuiz first = manager.build(entry());
    LoadedQuiz second = manager.build(entry());

    copies.firstSave(manager, first);
    copies.secondSave(manager, second);

    // The final load uses a new manager with an empty cache, so it shows what the two saves left
    // in the files.
    EXPECT_EQ(shownOwnQuestions(quizManager().build(entry()).quiz), copies.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(Saves, TwoCopiesEditTest, ::testing::ValuesIn(kTwoCopiesCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
