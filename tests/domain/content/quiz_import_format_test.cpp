/*
 * Checks how a file name selects the simple import format. The name must end in "-simple.csv",
 * matched in any ASCII case, with any text before the dash, including none. Every other name gives
 * nullopt. The suffix and the text form of the format are checked too.
 */
#include "domain/content/quiz_import_format.h"

#include <gtest/gtest.h>

namespace trainer {
namespace {

TEST(QuizImportFormat, RecognisesTheSuffixInAnyCase) {
    const struct {
        const char* name;
        bool recognised;
    } cases[] = {
        {"Questions-SIMPLE.CSV", true},
        {"questions-simple.csv", true},
        {"-simple.csv", true},
        {"questions_simple.csv", false},
        {"simple.csv", false},
        {"questions-simple.csv.txt", false},
        {"", false},
        {"Prüfung-Simple.csv", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quizImportFormatFromFileName(c.name),
                  c.recognised ? std::optional(QuizImportFormat::simple) : std::nullopt)
            << c.name;
    }
}

TEST(QuizImportFormat, SuffixAndTextForm) {
    EXPECT_EQ(suffix(QuizImportFormat::simple), "simple");
    EXPECT_EQ(toString(QuizImportFormat::simple), "QuizImportFormat.simple");
}

}  // namespace
}  // namespace trainer
