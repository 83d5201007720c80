#include "content/quiz_import_format.h"

#include <string>

namespace trainer {

namespace {

// The suffixes are ASCII, so lower-casing ASCII letters decides every match.
std::string asciiLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace

std::optional<QuizImportFormat> quizImportFormatFromFileName(std::string_view fileName) {
    const std::string lower = asciiLowerCase(fileName);
    for (const QuizImportFormat format : allEnumValues<QuizImportFormat>()) {
        const std::string ending = "-" + std::string(suffix(format)) + ".csv";
        if (lower.ends_with(ending)) {
            return format;
        }
    }
    return std::nullopt;
}

}  // namespace trainer
