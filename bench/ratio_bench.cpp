// Measures the engine's heavy paths against their floors in one run, at 1,000, 10,000 and 50,000
// questions, and prints each ratio with its goal: the shipped-quiz load against OpenSSL alone
// decoding and decrypting its files, the statistics saves and loads against writing their bytes
// to disk, and the load's peak memory against the content's bytes. Each path and its floor run
// side by side, repetition by repetition; the medians are printed, and the growth from the
// smallest size to the largest.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/support/file_reader.h"
#include "domain/support/log.h"
#include "domain/support/scratch_folder.h"
#include "domain/training/quiz_statistic_manager.h"
#include "floors.h"
#include "generated_quiz.h"
#include "load_memory.h"
#include "quiz_load.h"
#include "statistics_setting.h"

namespace trainer::bench {
namespace {

constexpr std::array kSizes{1000, 10000, 50000};
// The load's peak memory against the content's bytes.
constexpr double kMemoryGoal = 3.0;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - start;
    return taken.count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One path measured against its floor: the times of each repetition, side by side.
struct Row {
    std::string path;
    std::string floor;
    double goal;
    std::vector<double> pathMs;
    std::vector<double> floorMs;
    std::vector<double> ratios;

    void add(double pathTime, double floorTime) {
        pathMs.push_back(pathTime);
        floorMs.push_back(floorTime);
        ratios.push_back(pathTime / floorTime);
    }
};

// A new engine over the questions, initialised: the time of its creation and initialisation.
// Copying the questions in, and destroying the engine, happen off the clock.
double initialisation(const ContentList<Question>& questions,
                      const std::filesystem::path& documents) {
    ContentList<Question> own = questions;
    std::optional<QuizStatisticManager> engine;
    return millisecondsOf([&] {
        engine.emplace(std::move(own), 8, statisticsEnvironment(documents));
        engine->initializeStatistics();
    });
}

std::size_t statisticsBytes(const StatisticFiles& files) {
    return std::filesystem::file_size(files.questionsFile()) +
           std::filesystem::file_size(files.categoriesFile()) +
           std::filesystem::file_size(files.overallFile());
}

int repetitionsFor(int size) {
    return size >= 50000 ? 9 : size >= 10000 ? 11 : 21;
}

struct SizeResult {
    std::vector<Row> rows;
    double memoryRatio{};
    LoadMemory memory;
    std::size_t plainBytes{};
    std::size_t statisticsBytes{};
};

SizeResult measureSize(const std::filesystem::path& program, int size) {
    const ScratchFolder folder("trainer-ratio-bench-");
    const std::filesystem::path assets = folder.path() / "assets";
    const GeneratedQuiz quiz = writeGeneratedQuiz(assets, size);
    const std::vector<std::string> encrypted = encryptedTexts(assets, quiz.stem);
    const QuizLoad load(assets, quiz.stem);

    QuizLoad::forget();
    const ContentList<Question> questions = load.run().questions;
    const std::filesystem::path documents = folder.path() / "documents";
    auto manager =
        std::make_unique<QuizStatisticManager>(questions, 8, statisticsEnvironment(documents));
    manager->initializeStatistics();
    const StatisticFiles files(documents / "data" / "results", 8);
    const std::string floorContent(statisticsBytes(files), 'x');
    const std::filesystem::path floorTarget = folder.path() / "floor.json";

    SizeResult result;
    result.plainBytes = quiz.plainBytes;
    result.statisticsBytes = floorContent.size();
    Row loadRow{"load (QuizManager.build)", "OpenSSL Base64+CTR", 3.0, {}, {}, {}};
    Row saveRow{"processQuizResults", "write+fsync+rename", 3.0, {}, {}, {}};
    Row fromFileRow{"initialise from stored file", "write+fsync+rename", 4.0, {}, {}, {}};
    Row fromContentRow{"initialise from content", "write+fsync+rename", 4.0, {}, {}, {}};
    const auto writeFloor = [&] { writeSyncRename(floorTarget, floorContent); };
    for (int repetition = 0; repetition < repetitionsFor(size); ++repetition) {
        // The previous quiz and cache go before the clock starts: freeing them is no part of a
        // load.
        std::optional<Quiz> built;
        QuizLoad::forget();
        loadRow.add(millisecondsOf([&] { built.emplace(load.run()); }),
                    millisecondsOf([&] { decodeAndDecrypt(encrypted); }));
        saveRow.add(
            millisecondsOf([&] { manager->processQuizResults(sampleRun(size, repetition)); }),
            millisecondsOf(writeFloor));
        fromFileRow.add(initialisation(questions, documents), millisecondsOf(writeFloor));
        const std::filesystem::path emptyDocuments = folder.path() / "empty";
        std::filesystem::remove_all(emptyDocuments);
        fromContentRow.add(initialisation(questions, emptyDocuments), millisecondsOf(writeFloor));
    }
    result.rows = {loadRow, saveRow, fromFileRow, fromContentRow};
    // The median of three fresh processes by the memory the load took.
    std::vector<LoadMemory> memories;
    for (int repetition = 0; repetition < 3; ++repetition) {
        memories.push_back(measureLoadMemory(program, assets, quiz.stem));
    }
    std::sort(memories.begin(), memories.end(), [](const LoadMemory& a, const LoadMemory& b) {
        return a.peak - a.residentBefore < b.peak - b.residentBefore;
    });
    result.memory = memories[1];
    result.memoryRatio = static_cast<double>(result.memory.peak - result.memory.residentBefore) /
                         static_cast<double>(quiz.plainBytes);
    return result;
}

double mib(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void printSize(int size, const SizeResult& result) {
    std::printf("\n%d questions: content %.1f MiB plain, statistics files %.1f MiB\n", size,
                mib(result.plainBytes), mib(result.statisticsBytes));
    std::printf("  %-30s %10s  %-20s %10s  %7s  %5s\n", "path", "median ms", "floor", "median ms",
                "ratio", "goal");
    for (const Row& row : result.rows) {
        const double ratio = median(row.ratios);
        std::printf("  %-30s %10.2f  %-20s %10.2f  %6.2fx  %4.1fx %s\n", row.path.c_str(),
                    median(row.pathMs), row.floor.c_str(), median(row.floorMs), ratio, row.goal,
                    ratio <= row.goal ? "met" : "MISSED");
    }
    std::printf("  %-30s %10.1f  %-20s %10.1f  %6.2fx  %4.1fx %s   (process peak %.1f MiB)\n",
                "load peak memory, MiB", mib(result.memory.peak - result.memory.residentBefore),
                "content bytes, MiB", mib(result.plainBytes), result.memoryRatio, kMemoryGoal,
                result.memoryRatio <= kMemoryGoal ? "met" : "MISSED", mib(result.memory.peak));
}

void printGrowth(const std::map<int, SizeResult>& results) {
    const SizeResult& smallest = results.begin()->second;
    const SizeResult& largest = results.rbegin()->second;
    std::printf("\nGrowth from %d to %d questions (x%d):\n", results.begin()->first,
                results.rbegin()->first, results.rbegin()->first / results.begin()->first);
    for (std::size_t i = 0; i < smallest.rows.size(); ++i) {
        std::printf("  %-30s x%.1f (floor x%.1f)\n", smallest.rows[i].path.c_str(),
                    median(largest.rows[i].pathMs) / median(smallest.rows[i].pathMs),
                    median(largest.rows[i].floorMs) / median(smallest.rows[i].floorMs));
    }
}

int runAll(const std::filesystem::path& program) {
    log::setSink([](const log::Record&) {});
    std::map<int, SizeResult> results;
    for (const int size : kSizes) {
        results[size] = measureSize(program, size);
        printSize(size, results[size]);
        std::fflush(stdout);
    }
    printGrowth(results);
    return 0;
}

}  // namespace
}  // namespace trainer::bench

int main(int argc, char* argv[]) {
    using namespace trainer::bench;
    if (argc == 4 && argv[1] == kLoadMemoryOption) {
        trainer::log::setSink([](const trainer::log::Record&) {});
        return reportLoadMemory(argv[2], argv[3]);
    }
    return runAll(std::filesystem::read_symlink("/proc/self/exe"));
}
