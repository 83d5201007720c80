/*
 * Holds the one table from fuzz target name to check function that the libFuzzer targets and the
 * kept-input tests share, walked whole in table order or searched by name.
 */
#include "tests/fuzz/fuzz_checks.h"

#include <algorithm>
#include <array>

namespace trainer::fuzz {
namespace {

constexpr std::array<FuzzCheck, 9> kChecks{{
    {"csv", checkCsvRoundTrip},
    {"json_records", checkJsonRecords},
    {"base64", checkBase64},
    {"content_cipher", checkContentCipher},
    {"content_csv", checkContentCsv},
    {"utf8", checkUtf8},
    {"iso_time", checkIsoTime},
    {"mail", checkMail},
    {"question_import", checkQuestionImport},
}};

}  // namespace

std::span<const FuzzCheck> fuzzChecks() {
    return kChecks;
}

const FuzzCheck* findFuzzCheck(std::string_view name) {
    // Compares each entry's name field by projection; with no match the end iterator gives a null
    // result.
    const auto found = std::ranges::find(kChecks, name, &FuzzCheck::name);
    return found == kChecks.end() ? nullptr : &*found;
}

}  // namespace trainer::fuzz
