#include "content/user_quiz_reader.h"

#include "content/categories_csv.h"
#include "content/explanations_csv.h"
#include "content/questions_csv.h"
#include "content/quiz_content_files.h"
#include "content/quiz_metadata.h"
#include "support/file_reader.h"

namespace trainer {
namespace {

// The parsed file, or an empty list when the file does not exist.
template <typename Read>
auto readIfPresent(const std::filesystem::path& file, Read read) -> decltype(read("")) {
    if (!std::filesystem::exists(file)) {
        return {};
    }
    return read(readFileBytes(file));
}

}  // namespace

std::optional<Quiz> readUserQuiz(const std::filesystem::path& quizFolder, const std::string& stem) {
    const auto file = [&](std::string_view suffix) {
        return contentFile(quizFolder, stem, suffix);
    };
    const std::filesystem::path metadataFile = file(kMetadataSuffix);
    if (!std::filesystem::exists(metadataFile)) {
        return std::nullopt;
    }
    const Json metadata = Json::parse(readFileBytes(metadataFile));
    QuizContentLists content;
    content.questions = readIfPresent(file(kQuestionsSuffix), readQuestionsCsv);
    content.categories = readIfPresent(file(kCategoriesSuffix), readCategoriesCsv);
    content.explanations = readIfPresent(file(kExplanationsSuffix), readExplanationsCsv);
    return buildUserQuiz(metadata, std::move(content));
}

}  // namespace trainer
