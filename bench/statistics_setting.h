#pragma once

// What both benchmarks give the statistics engine: a fixed "now", an environment below a
// documents folder, and runs that answer a spread of the questions.

#include <filesystem>

#include "domain/training/quiz_statistic_manager.h"

namespace trainer::bench {

inline const LocalDateTime kBenchNow = makeLocalDateTime(2025, 3, 14, 9, 0);

// The engine's folders below `documents`, the clock standing at kBenchNow, a seeded random.
StatisticsEnvironment statisticsEnvironment(const std::filesystem::path& documents);

// A training run of 20 answers spread over the quiz, a third of them wrong; each offset
// answers other questions.
QuizResult sampleRun(int questionCount, int offset);

}  // namespace trainer::bench
