#pragma once

// What the import tells of a file before its rows are read: a size too large to read whole, or
// UTF-16 text, which the import, reading UTF-8, would take for a file without its columns; and
// from its header row, the columns it lacks and the character that separates its cells.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/content/content_csv.h"

namespace trainer {

// The largest import file, read whole into memory: 20 MB.
inline constexpr std::uint64_t kImportFileByteLimit = 20 * 1024 * 1024;
inline constexpr std::string_view kImportFileLimitText = "20 MB";

inline bool exceedsImportLimit(std::uint64_t size) {
    return size > kImportFileByteLimit;
}

// "UTF-16LE" or "UTF-16BE" when the bytes are UTF-16 text: they start with its byte-order mark,
// or every other byte of their start is zero; none otherwise.
std::optional<std::string> utf16EncodingOf(std::string_view bytes);

// The required columns that the header lacks, in their order: CATEGORY, QUESTIONTYPE, QUESTION,
// CORRECTANSWERS, then ANSWER1 and ANSWER2 both when either is missing.
std::vector<std::string> missingColumns(const ContentCsvHeader& header);

// A tab between cells: the mark of rows copied out of a spreadsheet, which the import refuses.
inline constexpr char kTabSeparator = '\t';

// The character that separates the cells of the file: the first of ",", ";" and a tab at which
// its header row holds every required column. A file that holds them at none is refused whatever
// its separator; the one at which its header lacks the fewest of them, "," before ";" before a
// tab, is the one whose missing columns its report names.
char importSeparatorOf(std::string_view bytes);

}  // namespace trainer
