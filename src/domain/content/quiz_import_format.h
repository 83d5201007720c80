#pragma once

// The question import formats, told by the end of a chosen file's name.

#include <array>
#include <optional>
#include <string_view>

#include "domain/support/stored_enum.h"

namespace trainer {

enum class QuizImportFormat { simple };

template <>
struct EnumNames<QuizImportFormat> {
    static constexpr std::string_view typeName = "QuizImportFormat";
    static constexpr std::array<std::string_view, 1> names{"simple"};
};

// The text that a file name of the format ends with, before ".csv".
inline std::string_view suffix(QuizImportFormat format) {
    return storedName(format);
}

// The first format whose "-" + suffix + ".csv" ends the lower-cased name; none otherwise.
std::optional<QuizImportFormat> quizImportFormatFromFileName(std::string_view fileName);

}  // namespace trainer
