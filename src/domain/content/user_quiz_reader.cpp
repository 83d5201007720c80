#include "domain/content/user_quiz_reader.h"

#include "domain/content/categories_csv.h"
#include "domain/content/content_csv.h"
#include "domain/content/explanations_csv.h"
#include "domain/content/questions_csv.h"
#include "domain/content/quiz_content_files.h"
#include "domain/content/quiz_metadata.h"
#include "domain/support/file_error.h"
#include "domain/support/file_reader.h"
#include "domain/support/json_reading.h"

namespace trainer {
namespace {

// What the reading of the file gives; any failure becomes a FileError that names the file.
template <typename Read>
auto readOf(const std::filesystem::path& file, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& error) {
        throw FileError("read", file, error.what());
    }
}

// The parsed file, or an empty list when the file does not exist. A file with rows that did not
// read is added to incomplete; one of which no row read is not a file of its kind at all (random
// bytes, another table): it fails the read, so that nothing writes over it.
template <typename Read>
auto readIfPresent(const std::filesystem::path& file, Read read,
                   std::vector<IncompleteFile>& incomplete) -> decltype(read("", nullptr)) {
    return readOf(file, [&]() -> decltype(read("", nullptr)) {
        if (!std::filesystem::exists(file)) {
            return {};
        }
        UnreadRows unread;
        auto records = read(readFileBytes(file), &unread);
        if (unread.any() && records.empty()) {
            throw FileError("read", file, "none of its rows could be read: " + unread.text());
        }
        if (unread.any()) {
            incomplete.push_back({file, unread.text()});
        }
        return records;
    });
}

}  // namespace

std::optional<StoredUserQuiz> readUserQuiz(const std::filesystem::path& quizFolder,
                                           const std::string& stem) {
    const auto file = [&](std::string_view suffix) {
        return contentFile(quizFolder, stem, suffix);
    };
    const std::filesystem::path metadataFile = file(kMetadataSuffix);
    if (!std::filesystem::exists(metadataFile)) {
        return std::nullopt;
    }
    const Json metadata =
        readOf(metadataFile, [&] { return Json::parse(readFileBytes(metadataFile)); });
    std::vector<IncompleteFile> incomplete;
    QuizContentLists content;
    content.questions = readIfPresent(file(kQuestionsSuffix), readQuestionsCsv, incomplete);
    content.categories = readIfPresent(file(kCategoriesSuffix), readCategoriesCsv, incomplete);
    content.explanations =
        readIfPresent(file(kExplanationsSuffix), readExplanationsCsv, incomplete);
    Quiz quiz = readOf(metadataFile, [&] { return buildUserQuiz(metadata, std::move(content)); });
    return StoredUserQuiz{std::move(quiz), std::move(incomplete)};
}

}  // namespace trainer
