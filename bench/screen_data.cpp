/*
 * Builds the stored data that screen benchmarks open, writing it through the program's own
 * managers and files. storeOwn appends generated questions to the user's stored content of a quiz,
 * saves that content and returns the quiz rebuilt for the same list entry.
 * shippedQuizWithOwnQuestions and ownQuiz both end in storeOwn: the first with the first listed
 * quiz, the second with a newly created quiz and generated categories. storeRuns writes a sessions
 * file as JSON, applySampleRuns feeds training runs to a statistics manager, and
 * rejectedImportFile only returns CSV text.
 */
#include "screen_data.h"

#include <array>
#include <string_view>

#include "app/shell/app_router.h"
#include "app/shell/platform_paths.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/json_file.h"
#include "domain/support/json_writing.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/session_manager.h"

namespace trainer::bench {
namespace {

constexpr std::array<std::string_view, 4> kSubjects{
    "the default gateway of a host",
    "a subnet mask of /26 on a network that a router splits into four parts of equal size",
    "the TTL field", "the TCP three-way handshake between a client and a busy server"};

// Each call makes a new manager over the installed assets and the shared config, so the functions
// below build one wherever they need it.
QuizManager quizManager() {
    return QuizManager(AssetFolder(installedAssetsFolder()), AppConfig::instance());
}

Question ownQuestion(int id, int categoryId) {
    // The subject is picked by id modulo the four subjects: id 10002 gives 10002 % 4 = 2, so its
    // text reads "Question 10002: which statement about the TTL field holds?". The first answer is
    // correct and the second is not.
    const std::string_view subject = kSubjects[static_cast<std::size_t>(id) % kSubjects.size()];
    return {.id = id,
            .questionCategoryId = categoryId,
            .text = "Question " + std::to_string(id) + ": which statement about " +
                    std::string(subject) + " holds?",
            .parameters = "author:user",
            .score = 1,
            .answers = {{1, true, "The first", 0}, {2, false, "The second", 0}}};
}

// Adds `count` questions to the user's content, spread over the categories, and stores it.
Quiz storeOwn(const QuizListItem& entry, LoadedQuiz own, int count,
              const std::vector<QuestionCategory>& categories) {
    // Question ids run from 10000 upwards, and categories are taken in turn: with three
    // categories, question i = 4 goes into categories[1].
    for (int i = 0; i < count; ++i) {
        own.quiz.questions.push_back(
            ownQuestion(10000 + i, categories[static_cast<std::size_t>(i) % categories.size()].id));
    }
    // The save comes before build, so the quiz that is returned is rebuilt after the new questions
    // were stored.
    const QuizManager manager = quizManager();
    manager.saveQuiz(own);
    return manager.build(entry).quiz;
}

}  // namespace

Quiz shippedQuizWithOwnQuestions(int count) {
    // Takes the first entry of the quiz list; its own content and its built categories are read
    // separately below.
    const QuizListItem entry = AppRouter::quizListManager()->loadQuizList().front();
    return storeOwn(entry, quizManager().loadUserQuizContent(entry), count,
                    quizManager().build(entry).quiz.categories.toVector());
}

Quiz ownQuiz(int questionCount, int categoryCount) {
    // Each call creates another quiz entry named "Bench Quiz".
    const QuizListItem entry = AppRouter::quizListManager()->createNewQuiz("Bench Quiz");
    LoadedQuiz own = quizManager().loadUserQuizContent(entry);
    // With categoryCount 3 this adds ids 10000, 10001 and 10002, named "Category 1" to "Category
    // 3", with sort indices 0 to 2.
    for (int i = 0; i < categoryCount; ++i) {
        own.quiz.categories.push_back(
            {.id = 10000 + i, .name = "Category " + std::to_string(i + 1), .sortindex = i});
    }
    // The categories are copied before `own` is moved into storeOwn.
    const std::vector<QuestionCategory> categories = own.quiz.categories.toVector();
    return storeOwn(entry, std::move(own), questionCount, categories);
}

void storeRuns(const Quiz& quiz, int count) {
    std::vector<QuizResult> runs;
    const LocalDateTime first = makeLocalDateTime(2024, 1, 1, 9, 0);
    // Run i lies i days after the first. Every third run (i % 3 == 0) fails and every fourth is an
    // exam. timeNeeded is 60 + i % 600. correctCount is i % 11, so run 14 has 3 correct answers.
    for (int i = 0; i < count; ++i) {
        QuizResult run{.id = quiz.id,
                       .date = first + std::chrono::hours(24 * i),
                       .passed = i % 3 != 0,
                       .timeNeeded = 60 + i % 600,
                       .wasCompleted = true,
                       .totalQuestionsInSession = 10,
                       .mode = i % 4 == 0 ? QuizMode::EXAM : QuizMode::TRAINING,
                       .correctCount = i % 11,
                       .answeredCount = 10};
        // Each run holds ten answers, starting at question index i and wrapping around the quiz.
        // The first i % 11 answers are marked correct, which matches correctCount.
        for (int q = 0; q < 10; ++q) {
            const Question& question =
                quiz.questions[static_cast<std::size_t>(i + q) % quiz.questions.size()];
            run.questionsInSession.push_back({.questionId = question.id,
                                              .givenAnswerIds = {1},
                                              .timeForResponse = 6,
                                              .answeredCorrectly = q < i % 11,
                                              .previewText = question.text.substr(0, 40)});
        }
        runs.push_back(std::move(run));
    }
    // The runs go straight into the file SessionManager names for this quiz below the configured
    // results path.
    writeJsonFile(SessionManager::sessionsFile(AppConfig::instance().resultsPath(), quiz.id),
                  toJsonValue(runs));
}

void applySampleRuns(const Quiz& quiz, QuizStatisticManager& statistics) {
    const std::size_t size = quiz.questions.size();
    // The question index is (run * 977 + i * 131) % size. With 1000 questions, run 1 answer 2 is
    // (977 + 262) % 1000 = 239. Answers with i % 3 == 0 count as wrong, which is 7 of each 20.
    for (std::size_t run = 0; run < 20; ++run) {
        QuizResult result{.id = quiz.id, .mode = QuizMode::TRAINING};
        for (std::size_t i = 0; i < 20; ++i) {
            result.questionsInSession.push_back(
                {.questionId = quiz.questions[(run * 977 + i * 131) % size].id,
                 .givenAnswerIds = {1},
                 .timeForResponse = 12.0 + static_cast<double>(i),
                 .answeredCorrectly = i % 3 != 0});
        }
        // Each run is applied on its own, one after the other, so the records build up as they
        // would over twenty finished sessions.
        statistics.processQuizResults(result);
    }
}

std::string rejectedImportFile(int rows) {
    // The header and each row end in CRLF. Every row leaves QUESTIONTYPE empty and gives "two" as
    // CORRECTANSWERS. With rows <= 0 only the header is returned.
    std::string file = "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\n";
    for (int row = 1; row <= rows; ++row) {
        file += "Routing,,Rejected question " + std::to_string(row) + ",two,A,B\r\n";
    }
    return file;
}

}  // namespace trainer::bench
