/*
 * Checks that statisticsInStep, given the statistics and the digest of an edited question list,
 * reports in step exactly when syncQuestions on that list would change nothing. It tries one edit
 * at a time on a two-question quiz, and also checks that the statistics are in step after the
 * sync.
 */
#include "domain/training/question_sync_digest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "domain/training/quiz_statistic_manager.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using testing::makeQuestion;

// Two categories and a HARD second question give the category and difficulty edits something to
// change.
std::vector<Question> twoQuestions() {
    return {makeQuestion(1, 10, 12, {3, 3, 3, 3}),
            makeQuestion(2, 20, 12, {3, 3}, QuestionDifficulty::HARD)};
}

// One named change made to a copy of the question list; SCOPED_TRACE labels failures with the
// name.
struct Edit {
    const char* name;
    std::function<void(std::vector<Question>&)> apply;
};

// The digest check stands in for a full sync: it must say "in step" exactly when bringing the
// statistics in step with the questions would change nothing.
TEST(QuestionSyncDigest, InStepExactlyWhenASyncWouldChangeNothing) {
    const Edit edits[] = {
        {"nothing", [](auto&) {}},
        {"text reworded", [](auto& q) { q[0].text = "Another wording of the first question"; }},
        {"answer text reworded", [](auto& q) { q[1].answers[0].text = "Another answer"; }},
        {"answer added", [](auto& q) { q[1].answers.push_back(q[1].answers[0]); }},
        {"category changed", [](auto& q) { q[0].questionCategoryId = 20; }},
        {"difficulty changed", [](auto& q) { q[1].difficulty = QuestionDifficulty::EASY; }},
        {"question added",
         [](auto& q) {
             q.push_back(makeQuestion(3, 10, 12, {3, 3}));
         }},
        {"question removed", [](auto& q) { q.pop_back(); }},
        {"no questions", [](auto& q) { q.clear(); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // Each edit gets its own folder, clock and manager, so no sync carries over into the next
        // edit.
        const testing::TemporaryFolder folder;
        const auto clock =
            std::make_shared<SettableWallClock>(makeLocalDateTime(2025, 3, 14, 9, 0));
        QuizStatisticManager manager(
            twoQuestions(), 8,
            testing::testEnvironment(folder.path(), folder.path() / "install", clock,
                                     std::make_shared<SeededRandomSource>(1)));
        manager.initializeStatistics();
        std::vector<Question> edited = twoQuestions();
        edit.apply(edited);

        // Compared before syncing. syncQuestions returns true when it changed the statistics,
        // hence the negation.
        const bool inStep = statisticsInStep(manager.statistics(), syncDigestOf(edited));
        EXPECT_EQ(inStep, !manager.syncQuestions(edited));
        EXPECT_TRUE(statisticsInStep(manager.statistics(), syncDigestOf(edited)))
            << "after the sync the statistics are in step";
    }
}

}  // namespace
}  // namespace trainer
