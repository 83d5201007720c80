#pragma once

// The fuzz checks: each feeds one input to a family of readers and holds them to the promises of
// their headers. libFuzzer targets and the ordinary tests of kept inputs run the same checks.

#include <span>
#include <string_view>

namespace trainer::fuzz {

struct FuzzCheck {
    std::string_view name;  // the fuzz target's name and its seed folder
    void (*run)(std::string_view input);
};

// Every check, by name.
std::span<const FuzzCheck> fuzzChecks();
// The check of that name; none when there is no such check.
const FuzzCheck* findFuzzCheck(std::string_view name);

void checkCsvRoundTrip(std::string_view input);
void checkJsonRecords(std::string_view input);
void checkBase64(std::string_view input);
void checkContentCipher(std::string_view input);
void checkContentCsv(std::string_view input);
void checkUtf8(std::string_view input);
void checkIsoTime(std::string_view input);
void checkMail(std::string_view input);
void checkQuestionImport(std::string_view input);

}  // namespace trainer::fuzz
