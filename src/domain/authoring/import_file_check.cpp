#include "domain/authoring/import_file_check.h"

#include <algorithm>
#include <limits>

#include "domain/authoring/import_cells.h"
#include "domain/support/csv.h"

namespace trainer {
namespace {

// Enough of the start to tell text of zero high bytes from text that merely holds one zero.
constexpr std::size_t kSampleBytes = 4096;

// True when the byte at every second position, starting at `first`, is zero.
bool zeroAtEveryOther(std::string_view sample, std::size_t first) {
    for (std::size_t index = first; index < sample.size(); index += 2) {
        if (sample[index] != '\0') {
            return false;
        }
    }
    return true;
}

// The required columns that the first row, read with the separator, lacks.
std::size_t missingColumnCount(std::string_view bytes, char separator) {
    CsvDialect dialect = kQuestionImportCsv;
    dialect.separator = separator;
    const std::optional<CsvRow> header = firstCsvRow(bytes, dialect);
    return missingColumns(ContentCsvHeader(header ? trimmedRow(*header) : CsvRow())).size();
}

}  // namespace

std::optional<std::string> utf16EncodingOf(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        return "UTF-16LE";
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return "UTF-16BE";
    }
    std::string_view sample = bytes.substr(0, std::min(bytes.size(), kSampleBytes));
    sample.remove_suffix(sample.size() % 2);
    if (sample.empty()) {
        return std::nullopt;
    }
    if (zeroAtEveryOther(sample, 1)) {
        return "UTF-16LE";
    }
    if (zeroAtEveryOther(sample, 0)) {
        return "UTF-16BE";
    }
    return std::nullopt;
}

std::vector<std::string> missingColumns(const ContentCsvHeader& header) {
    std::vector<std::string> missing;
    for (const char* name : {"CATEGORY", "QUESTIONTYPE", "QUESTION", "CORRECTANSWERS"}) {
        if (!header.find(name)) {
            missing.emplace_back(name);
        }
    }
    if (!header.find("ANSWER1") || !header.find("ANSWER2")) {
        missing.insert(missing.end(), {"ANSWER1", "ANSWER2"});
    }
    return missing;
}

char importSeparatorOf(std::string_view bytes) {
    char closest = ',';
    std::size_t fewestMissing = std::numeric_limits<std::size_t>::max();
    for (const char separator : {',', ';', kTabSeparator}) {
        const std::size_t missing = missingColumnCount(bytes, separator);
        if (missing < fewestMissing) {
            closest = separator;
            fewestMissing = missing;
        }
        if (missing == 0) {
            break;
        }
    }
    return closest;
}

}  // namespace trainer
