/*
 * Builds the asset paths where a quiz's documents, mind map and glossary are searched. placesOf
 * gives folder and base-name pairs in priority order, and documentCandidates crosses them with the
 * extensions, dropping any file name that fails the safe-name check. The mind map helpers reuse it
 * with a fixed name and fixed extensions. glossaryPath builds one path and throws instead of
 * skipping.
 */
#include "domain/documents/document_paths.h"

#include "domain/content/quiz_manager.h"
#include "domain/support/log.h"
#include "domain/support/safe_file_name.h"

namespace trainer {
namespace {

constexpr std::string_view kEnglish = "en";
constexpr std::string_view kMindMapName = "mindmap";

// A folder and the file name of a candidate without its extension.
struct Place {
    std::string_view folder;
    std::string baseName;
};

// Example, with stem S, language "de" and name "notes": quiz_data S-de-notes, quiz_data
// S-en-notes, documents notes-de, documents notes-en. For "en" only the first and third are made,
// so English is never tried twice.
std::vector<Place> placesOf(std::string_view quizName, std::string_view language,
                            std::string_view name) {
    const std::string stem = QuizManager::sanitizeFileName(quizName);
    const std::string documentName(name);
    const bool english = language == kEnglish;
    std::vector<Place> places;
    places.push_back({kQuizDataFolder, stem + "-" + std::string(language) + "-" + documentName});
    if (!english) {
        places.push_back({kQuizDataFolder, stem + "-en-" + documentName});
    }
    places.push_back({kDocumentsFolder, documentName + "-" + std::string(language)});
    if (!english) {
        places.push_back({kDocumentsFolder, documentName + "-en"});
    }
    return places;
}

}  // namespace

std::vector<std::string> documentCandidates(std::string_view quizName, std::string_view language,
                                            std::string_view name,
                                            const std::vector<std::string>& extensions) {
    std::vector<std::string> candidates;
    for (const Place& place : placesOf(quizName, language, name)) {
        for (const std::string& extension : extensions) {
            const std::string fileName = place.baseName + "." + extension;
            // The check covers the whole file name, so a bad extension or language drops only that
            // candidate, and the others are still built.
            if (!isSafeFileName(fileName)) {
                log::debug("Refusing unsafe document file name: " + fileName);
                continue;
            }
            // Both folder constants end in "/", so plain concatenation gives the full asset path.
            candidates.push_back(std::string(place.folder) + fileName);
        }
    }
    return candidates;
}

std::vector<std::string> mindMapPictureCandidates(std::string_view quizName,
                                                  std::string_view language) {
    // Places outrank extensions: pdf, svg and png of the first place all come before any file of
    // the second place.
    return documentCandidates(quizName, language, kMindMapName, {"pdf", "svg", "png"});
}

std::vector<std::string> mindMapOutlineCandidates(std::string_view quizName,
                                                  std::string_view language) {
    return documentCandidates(quizName, language, kMindMapName, {"mm"});
}

std::string glossaryPath(std::string_view quizName, std::string_view language) {
    const std::string fileName =
        QuizManager::sanitizeFileName(quizName) + "-" + std::string(language) + "-glossary.csv";
    // A single path has no other candidate to fall back on, so an unsafe name throws here rather
    // than being skipped.
    if (!isSafeFileName(fileName)) {
        throw UnsafeFileName("Unsafe glossary file name: \"" + fileName + "\"");
    }
    return std::string(kQuizDataFolder) + fileName;
}

}  // namespace trainer
