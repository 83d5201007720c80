/*
 * Turns each supporting document of a quiz into a lookup result. The document's comma-separated
 * extension list is split and expanded into candidate asset paths, and the caller's existence
 * check tests them in order; flashcards count as found whatever the check says. lookUpDocuments
 * only walks the quiz's documents and calls lookUpDocument for each, and every step is logged at
 * debug level under one source name.
 */
#include "domain/documents/document_lookup.h"

#include "domain/documents/document_paths.h"
#include "domain/support/ascii_text.h"
#include "domain/support/log.h"

namespace trainer {
namespace {

constexpr const char* kLogSource = "SupportingDocumentsScreen";

void logLine(std::string message) {
    log::debug(kLogSource, std::move(message));
}

// The pieces of the list between its commas, each trimmed; an empty piece stays.
std::vector<std::string> extensionsOf(std::string_view list) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t comma = list.find(',');
        pieces.emplace_back(trimmed(list.substr(0, comma)));
        if (comma == std::string_view::npos) {
            return pieces;
        }
        list.remove_prefix(comma + 1);
    }
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text += (i == 0 ? "" : ", ") + pieces[i];
    }
    return text;
}

// Stops at the first candidate the check accepts, so later candidates are never asked; an empty
// list, or no accepted candidate, gives none.
std::optional<std::string> firstExisting(const std::vector<std::string>& candidates,
                                         const AssetExists& assetExists) {
    for (const std::string& candidate : candidates) {
        logLine("Checking path with extension: " + candidate);
        if (assetExists(candidate)) {
            logLine("Found document with extension: " + candidate);
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace

ProcessedDocumentInfo lookUpDocument(std::string_view quizName, std::string_view language,
                                     const std::string& key, const SupportingDocumentDetail& detail,
                                     const AssetExists& assetExists) {
    // Starts with no path and not found, so a document without an extension list stays that way
    // unless it is flashcards.
    ProcessedDocumentInfo info{key, detail, std::nullopt, false};
    if (detail.extension) {
        const std::vector<std::string> extensions = extensionsOf(*detail.extension);
        logLine("Trying extensions: " + joined(extensions));
        info.path = firstExisting(documentCandidates(quizName, language, detail.name, extensions),
                                  assetExists);
        info.found = info.path.has_value();
    }
    // Set after the path search, so flashcards count as found even when no candidate exists; the
    // path then stays empty.
    if (detail.displayType == DocumentDisplayType::flashcards) {
        logLine("Found flashcards document with identifier: " + key);
        info.found = true;
    }
    if (info.found) {
        // A found document without a path, such as flashcards with no matching asset, logs "null"
        // as its path.
        logLine("Found document \"" + key + "\" at: " + info.path.value_or("null"));
    } else {
        logLine("Could not find document \"" + key + "\" (Name: " + detail.name + ")");
    }
    return info;
}

std::vector<ProcessedDocumentInfo> lookUpDocuments(const Quiz& quiz, std::string_view language,
                                                   const AssetExists& assetExists) {
    if (quiz.supportingDocuments.empty()) {
        logLine("No supporting documents listed for quiz " + quiz.name);
    } else {
        logLine("Processing documents for quiz: " + std::to_string(quiz.id) +
                ", Lang: " + std::string(language));
    }
    std::vector<ProcessedDocumentInfo> documents;
    // Each entry is looked up on its own, in the order the quiz's container yields them; one
    // document's result never affects another's.
    for (const auto& [key, detail] : quiz.supportingDocuments) {
        documents.push_back(lookUpDocument(quiz.name, language, key, detail, assetExists));
    }
    return documents;
}

}  // namespace trainer
