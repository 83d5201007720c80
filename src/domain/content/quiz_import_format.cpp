#include "domain/content/quiz_import_format.h"

#include <string>

#include "domain/support/ascii_text.h"

namespace trainer {

std::optional<QuizImportFormat> quizImportFormatFromFileName(std::string_view fileName) {
    // The suffixes are ASCII, so lower-casing ASCII letters decides every match.
    const std::string lower = toLowerAscii(fileName);
    for (const QuizImportFormat format : allEnumValues<QuizImportFormat>()) {
        const std::string ending = "-" + std::string(suffix(format)) + ".csv";
        if (lower.ends_with(ending)) {
            return format;
        }
    }
    return std::nullopt;
}

}  // namespace trainer
