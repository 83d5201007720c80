/*
 * Turns each row of an explanations CSV into an Explanation through readEveryRow, which is given
 * the row reader and the unread notes. Required columns are read through requiredInteger and
 * requiredText. Optional ones take a default when their column is missing.
 */
#include "domain/content/explanations_csv.h"

#include "domain/content/content_csv.h"

namespace trainer {
namespace {

std::optional<std::string> imageName(const CsvRow& row, const ContentCsvHeader& header) {
    const CsvCell* cell = findCell(row, header, "IMAGENAME");
    std::string name = cell ? csvCellText(*cell) : std::string();
    // A missing IMAGENAME column and an empty cell both give no image name.
    return name.empty() ? std::nullopt : std::optional(std::move(name));
}

}  // namespace

std::vector<Explanation> readExplanationsCsv(std::string_view text, UnreadRows* unread) {
    return readEveryRow(
        text, "explanations", "explanation",
        [](const CsvRow& row, const ContentCsvHeader& header) {
            // REF and IN_GLOSSAR are optional: a missing column gives an empty source and false,
            // and otherwise isTrueCell decides the flag.
            const CsvCell* ref = findCell(row, header, "REF");
            const CsvCell* inGlossar = findCell(row, header, "IN_GLOSSAR");
            return Explanation{
                .id = requiredInteger(row, header, "ID"),
                .name = requiredText(row, header, "NAME"),
                .text = requiredText(row, header, "EXPLANATION"),
                .ref = ref ? csvCellText(*ref) : std::string(),
                .imagename = imageName(row, header),
                .inGlossar = inGlossar && isTrueCell(*inGlossar),
            };
        },
        unread);
}

}  // namespace trainer
