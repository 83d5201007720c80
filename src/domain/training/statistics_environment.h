#pragma once

// What a quiz's learning engine is given from outside: where its files are, where the exam
// settings come from, the clock, and the random source of selection.

#include <filesystem>
#include <memory>

#include "domain/support/clock.h"
#include "domain/support/random_source.h"
#include "domain/training/exam_settings_reader.h"

namespace trainer {

struct StatisticsEnvironment {
    std::filesystem::path resultsFolder;  // the documents folder, "data", "results"
    ExamSettingsSources examSettings;
    std::shared_ptr<const WallClock> clock;
    std::shared_ptr<RandomSource> random;
};

}  // namespace trainer
