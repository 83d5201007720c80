/*
 * Builds learning-engine test records from a few numbers: question and answer texts come from
 * words, a run's answers from answer, and runOf, statistic and mapOf wrap them into a run, a
 * statistic and a map. testEnvironment lays out the engine's folders below a documents path and
 * takes the clock and random source from the caller.
 */
#include "tests/support/training_builders.h"

namespace trainer::testing {
std::string words(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        // Each word is "w" plus its index, with single spaces between: count 3 gives "w1 w2 w3"; a
        // count of 0 or less gives an empty string.
        text += (i == 1 ? "w" : " w") + std::to_string(i);
    }
    return text;
}

Question makeQuestion(int id, int categoryId, int textWords, const std::vector<int>& answerWords,
                      QuestionDifficulty difficulty, QuestionType type) {
    Question question{.id = id,
                      .questionCategoryId = categoryId,
                      .questionType = type,
                      .difficulty = difficulty,
                      .text = words(textWords)};
    for (std::size_t i = 0; i < answerWords.size(); ++i) {
        // Answer ids count from 1 in the order of answerWords, and only index 0 is correct: {2, 3}
        // gives answer 1 "w1 w2" (correct) and answer 2 "w1 w2 w3".
        question.answers.push_back(
            {.id = static_cast<int>(i) + 1, .isCorrect = i == 0, .text = words(answerWords[i])});
    }
    return question;
}

QuestionResult answer(int questionId, bool correct, double seconds, bool favorite) {
    // Answer id 1 is recorded as given whatever `correct` says; the preview text is "Question "
    // followed by the id.
    return {.questionId = questionId,
            .givenAnswerIds = {1},
            .timeForResponse = seconds,
            .answeredCorrectly = correct,
            .previewText = "Question " + std::to_string(questionId),
            .markedFavorite = favorite};
}

QuizResult runOf(LocalDateTime date, std::vector<QuestionResult> answers) {
    // The run id is fixed at 8 and the mode is training; the total and answered counts both equal
    // the number of answers passed in.
    QuizResult run{.id = 8, .date = date, .mode = QuizMode::TRAINING};
    run.totalQuestionsInSession = static_cast<int>(answers.size());
    run.answeredCount = run.totalQuestionsInSession;
    run.questionsInSession = std::move(answers);
    return run;
}

QuestionStatistic statistic(int questionId, int categoryId, QuestionAnswerStatus status,
                            std::string history, LocalDateTime lastTrained) {
    return {.questionId = questionId,
            .categoryId = categoryId,
            .questionAnswerHistory = std::move(history),
            .questionStatus = status,
            .lastTrained = lastTrained,
            .nextTraining = addCalendarDays(lastTrained, 1)};
}

StatisticMap mapOf(const std::vector<QuestionStatistic>& statistics) {
    StatisticMap map;
    for (const QuestionStatistic& s : statistics) {
        map.put(s);
    }
    return map;
}

StatisticsEnvironment testEnvironment(const std::filesystem::path& documents,
                                      const std::filesystem::path& assetsRoot,
                                      std::shared_ptr<const WallClock> clock,
                                      std::shared_ptr<RandomSource> random) {
    // Results and quizzes both sit below documents/data, and the content key is a fixed test pair.
    return {.resultsFolder = documents / "data" / "results",
            .examSettings = {.quizzesFolder = documents / "data" / "quizzes",
                             .assets = AssetFolder(assetsRoot),
                             .contentKey = {"test-store", "TST"}},
            .clock = std::move(clock),
            .random = std::move(random)};
}

}  // namespace trainer::testing
