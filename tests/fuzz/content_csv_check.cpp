// The content CSV readers and the glossary reader: on any text only their own error escapes, and
// what the user-content writer stores of what they read reads back the same, so a save loses
// nothing that was loaded.

#include <string>
#include <vector>

#include "domain/content/categories_csv.h"
#include "domain/content/content_csv.h"
#include "domain/content/explanations_csv.h"
#include "domain/content/glossary.h"
#include "domain/content/questions_csv.h"
#include "domain/content/user_content_csv.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/property.h"

namespace trainer::fuzz {
namespace {

// Reads with `read` (which throws ContentCsvError for a file it refuses), then writes what it
// read with `write` and requires the same records back.
template <typename Read, typename Write>
void checkReadWriteRead(std::string_view input, Read read, Write write, std::string_view what) {
    decltype(read(input)) records;
    try {
        records = read(input);
    } catch (const ContentCsvError&) {
        return;
    }
    const std::string written = write(records);
    require(read(written) == records, std::string(what) + " read back as written", written);
}

void checkQuestions(std::string_view input) {
    // Never throws: bad rows are left out.
    const std::vector<Question> questions = readQuestionsCsv(input);
    std::string written;
    try {
        written = questionsCsvText(questions);
    } catch (const UnstorableQuestion&) {
        return;
    }
    require(readQuestionsCsv(written) == questions, "questions read back as written", written);
}

void checkGlossary(std::string_view input) {
    try {
        parseGlossary(input);
    } catch (const GlossaryError&) {
    }
}

}  // namespace

void checkContentCsv(std::string_view input) {
    checkQuestions(input);
    checkReadWriteRead(
        input, [](std::string_view text) { return readCategoriesCsv(text); }, categoriesCsvText,
        "categories");
    checkReadWriteRead(
        input, [](std::string_view text) { return readExplanationsCsv(text); }, explanationsCsvText,
        "explanations");
    checkGlossary(input);
}

}  // namespace trainer::fuzz
