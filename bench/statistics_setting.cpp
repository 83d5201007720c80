/*
 * Builds the statistics engine's environment below a documents folder and produces synthetic
 * training runs for the benchmarks.
 */
#include "statistics_setting.h"

#include <memory>

namespace trainer::bench {

StatisticsEnvironment statisticsEnvironment(const std::filesystem::path& documents) {
    // The folders are data/results, data/quizzes and assets. The clock stands still at kBenchNow,
    // and the random source is seeded with 1, so repeated runs make the same random choices.
    return {.resultsFolder = documents / "data" / "results",
            .examSettings = {.quizzesFolder = documents / "data" / "quizzes",
                             .assets = AssetFolder(documents / "assets"),
                             .contentKey = {}},
            .clock = std::make_shared<SettableWallClock>(kBenchNow),
            .random = std::make_shared<SeededRandomSource>(1)};
}

QuizResult sampleRun(int questionCount, int offset) {
    QuizResult run{.id = 8, .date = kBenchNow, .mode = QuizMode::TRAINING};
    for (int i = 0; i < 20; ++i) {
        // The id is 1 + (offset * 60 + i * 3) % questionCount, which always falls in
        // 1..questionCount. With 1000 questions, offset 2 and i = 5, this gives 1 + 135 = 136.
        const int id = 1 + (offset * 60 + i * 3) % questionCount;
        run.questionsInSession.push_back(
            {.questionId = id, .timeForResponse = 12.0 + i, .answeredCorrectly = i % 3 != 0});
    }
    return run;
}

}  // namespace trainer::bench
