/*
 * Finds the highest quiz id named by any file name under a results folder, which it searches
 * recursively.
 */
#include "domain/content/recorded_quiz_ids.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "domain/support/file_error.h"
#include "domain/support/number_text.h"
#include "domain/support/paths.h"

namespace trainer {
namespace {

std::optional<int> quizIdOfFileName(std::string_view name) {
    constexpr std::string_view kPrefix = "quiz_";
    if (!name.starts_with(kPrefix)) {
        return std::nullopt;
    }
    name.remove_prefix(kPrefix.size());
    // Takes the digits right after "quiz_": "quiz_12_2.json" gives 12, and a value above INT_MAX
    // gives no id.
    const auto end =
        std::find_if(name.begin(), name.end(), [](char c) { return c < '0' || c > '9'; });
    const auto id =
        parseDecimalInteger(name.substr(0, static_cast<std::size_t>(end - name.begin())));
    if (!id || *id > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*id);
}

}  // namespace

int highestRecordedQuizId(const std::filesystem::path& resultsFolder) {
    std::error_code error;
    // A missing folder has recorded nothing, so the highest id is 0.
    if (!std::filesystem::exists(resultsFolder, error)) {
        return 0;
    }
    int highest = 0;
    std::filesystem::recursive_directory_iterator entries(resultsFolder, error);
    for (; !error && entries != std::filesystem::recursive_directory_iterator();
         entries.increment(error)) {
        const std::string name = pathToUtf8(entries->path().filename());
        // Names that carry no id count as 0, and the maximum starts at 0, so the result is never
        // negative.
        highest = std::max(highest, quizIdOfFileName(name).value_or(0));
    }
    // An error from opening or stepping the iterator ends the walk and is thrown as FileError
    // instead of returning a partial maximum.
    if (error) {
        throw FileError("search", resultsFolder, error.message());
    }
    return highest;
}

}  // namespace trainer
