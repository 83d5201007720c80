// Runs every fuzz check over its kept inputs: the seeds of its fuzz target and the inputs of
// faults that fuzzing found and that were mended since.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "domain/support/file_reader.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/fuzz_process.h"

namespace trainer::fuzz {
namespace {

// Seeds sit under the source tree and mended fault inputs under the test fixtures, each in one
// subfolder per check named as the check.
const std::filesystem::path kSeeds = std::filesystem::path(TRAINER_SOURCE_DIR) / "tests/fuzz/seeds";
const std::filesystem::path kMended = std::filesystem::path(TRAINER_TEST_FIXTURES_DIR) / "fuzz";

// One test case: a kept file and the check it belongs to, with its kind shown in the test's
// printed name.
struct KeptInput {
    std::string check;
    std::string kind;  // "seed" or "mended"
    std::filesystem::path file;
};

// Lets gtest print a case as check, kind and file name instead of its raw fields.
void PrintTo(const KeptInput& input, std::ostream* out) {
    *out << input.check << " " << input.kind << " " << input.file.filename().string();
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // A check without such a folder adds no cases rather than failing; EveryCheckHasSeeds is what
    // catches missing seeds.
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    // Sorted so the cases come in the same order on every run, whatever order the directory lists.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<KeptInput> keptInputs() {
    std::vector<KeptInput> inputs;
    for (const FuzzCheck& check : fuzzChecks()) {
        const std::string name(check.name);
        for (const auto& file : filesIn(kSeeds / name)) {
            inputs.push_back({name, "seed", file});
        }
        for (const auto& file : filesIn(kMended / name)) {
            inputs.push_back({name, "mended", file});
        }
    }
    return inputs;
}

// "csv_seed_import_latin1_csv": letters, digits and "_" only.
std::string testName(const ::testing::TestParamInfo<KeptInput>& info) {
    std::string name =
        info.param.check + "_" + info.param.kind + "_" + info.param.file.filename().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

class KeptFuzzInput : public ::testing::TestWithParam<KeptInput> {
    // Each test runs with UTC and a silent log, restored when the fixture is destroyed.
    FuzzProcessSettings m_settings;
};

TEST_P(KeptFuzzInput, KeepsEveryPromiseOfItsCheck) {
    const FuzzCheck* check = findFuzzCheck(GetParam().check);
    ASSERT_NE(check, nullptr);
    const std::string bytes = readFileBytes(GetParam().file);
    // Catching here turns an escaping exception into a failure of this one case with its message,
    // instead of ending the whole test run.
    try {
        check->run(bytes);
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(SeedsAndMendedFaults, KeptFuzzInput, ::testing::ValuesIn(keptInputs()),
                         testName);

TEST(FuzzSeeds, EveryCheckHasSeeds) {
    for (const FuzzCheck& check : fuzzChecks()) {
        EXPECT_FALSE(filesIn(kSeeds / std::string(check.name)).empty()) << check.name;
    }
}

}  // namespace
}  // namespace trainer::fuzz
