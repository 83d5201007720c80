// Times the learning engine at 1,000, 10,000 and 50,000 questions: initialisation (from the
// content and from a stored file), applying a finished run with its saves, and choosing a run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "domain/support/log.h"
#include "domain/support/scratch_folder.h"
#include "domain/training/quiz_statistic_manager.h"
#include "statistics_setting.h"

namespace trainer {
namespace {

// Ids run from 1 to count. The category is 1 + id % 12, so ids cover categories 1 to 12, and the
// difficulty is id % 5. Every question has four answers, and the first is the correct one.
std::vector<Question> questions(int count) {
    std::vector<Question> list;
    list.reserve(static_cast<std::size_t>(count));
    for (int id = 1; id <= count; ++id) {
        Question question{.id = id,
                          .questionCategoryId = 1 + id % 12,
                          .difficulty = static_cast<QuestionDifficulty>(id % 5),
                          .text = "Which of these protocols carries question number " +
                                  std::to_string(id) + " across the network?"};
        for (int answer = 1; answer <= 4; ++answer) {
            question.answers.push_back({.id = answer,
                                        .isCorrect = answer == 1,
                                        .text = "Answer option " + std::to_string(answer)});
        }
        list.push_back(std::move(question));
    }
    return list;
}

// Quiz id 8 matches the id that sampleRun puts on its runs. The statistics are initialised before
// the manager is handed back.
std::unique_ptr<QuizStatisticManager> initialized(const std::vector<Question>& list,
                                                  const std::filesystem::path& documents) {
    auto manager =
        std::make_unique<QuizStatisticManager>(list, 8, bench::statisticsEnvironment(documents));
    manager->initializeStatistics();
    return manager;
}

void silenceLog() {
    // Drops every log record, so writing logs does not count in the timings.
    log::setSink([](const log::Record&) {});
}

void BM_InitialiseFromContent(benchmark::State& state) {
    silenceLog();
    const std::vector<Question> list = questions(static_cast<int>(state.range(0)));
    const ScratchFolder folder("trainer-bench-");
    // The data folder is removed outside the timed part, so every iteration initialises from the
    // content alone. The returned manager is a temporary, so its destruction falls inside the
    // timed part.
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder.path() / "data");
        state.ResumeTiming();
        benchmark::DoNotOptimize(initialized(list, folder.path()));
    }
}

void BM_InitialiseFromFile(benchmark::State& state) {
    silenceLog();
    const int count = static_cast<int>(state.range(0));
    const std::vector<Question> list = questions(count);
    const ScratchFolder folder("trainer-bench-");
    // One applied run, with its saves, leaves stored statistics in the folder; every timed
    // iteration then initialises from them.
    initialized(list, folder.path())->processQuizResults(bench::sampleRun(count, 0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(initialized(list, folder.path()));
    }
}

void BM_ProcessQuizResults(benchmark::State& state) {
    silenceLog();
    const int count = static_cast<int>(state.range(0));
    const ScratchFolder folder("trainer-bench-");
    const auto manager = initialized(questions(count), folder.path());
    // The offset grows with each iteration, so each timed run answers other questions than the one
    // before.
    int offset = 0;
    for (auto _ : state) {
        manager->processQuizResults(bench::sampleRun(count, offset++));
    }
}

void BM_PrioritySelection(benchmark::State& state) {
    silenceLog();
    const int count = static_cast<int>(state.range(0));
    const ScratchFolder folder("trainer-bench-");
    const auto manager = initialized(questions(count), folder.path());
    // Thirty runs are applied before timing starts, so the selection works on records that already
    // hold answers.
    for (int offset = 0; offset < 30; ++offset) {
        manager->processQuizResults(bench::sampleRun(count, offset));
    }
    const std::vector<int> categories = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<QuestionPriority> order = {QuestionPriority::WRONG, QuestionPriority::DUE,
                                                 QuestionPriority::HARD, QuestionPriority::NEW};
    const ContentList<Question>& bank = manager->questions();
    for (auto _ : state) {
        // Asks for 20 questions from all twelve categories, ordered wrong first, then due, hard
        // and new.
        benchmark::DoNotOptimize(manager->getFilteredQuestions(categories, 20, order, bank));
    }
}

void engineSizes(benchmark::internal::Benchmark* benchmark) {
    // Runs each benchmark at 1,000, 10,000 and 50,000 questions and reports the times in
    // milliseconds.
    benchmark->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_InitialiseFromContent)->Apply(engineSizes);
BENCHMARK(BM_InitialiseFromFile)->Apply(engineSizes);
BENCHMARK(BM_ProcessQuizResults)->Apply(engineSizes);
BENCHMARK(BM_PrioritySelection)->Apply(engineSizes);

}  // namespace
}  // namespace trainer

BENCHMARK_MAIN();
