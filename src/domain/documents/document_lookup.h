#pragma once

// Finds the asset of each supporting document of a quiz: the first candidate (see
// documentCandidates) that the asset check finds, trying the extensions of the document's list.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/content/quiz.h"
#include "domain/content/supporting_document_detail.h"

namespace trainer {

// One document after its lookup.
struct ProcessedDocumentInfo {
    std::string key;                  // the document's key in the quiz's supporting documents
    SupportingDocumentDetail detail;  // as the metadata gives it
    std::optional<std::string> path;  // the first candidate that exists, without ".enc"
    bool found = false;               // an asset was found; always true for flashcards

    bool operator==(const ProcessedDocumentInfo&) const = default;
};

// Whether an asset exists at a path, encrypted or plain (AssetLoader::assetExists).
using AssetExists = std::function<bool(std::string_view)>;

// The lookup of one document for the interface language. A document without an extension list
// is not looked for and not found, unless it is flashcards, which always counts as found. The
// candidates are asked one after another; the first that exists wins. Logs every step.
ProcessedDocumentInfo lookUpDocument(std::string_view quizName, std::string_view language,
                                     const std::string& key, const SupportingDocumentDetail& detail,
                                     const AssetExists& assetExists);

// Every supporting document of the quiz, in the order of its metadata.
std::vector<ProcessedDocumentInfo> lookUpDocuments(const Quiz& quiz, std::string_view language,
                                                   const AssetExists& assetExists);

}  // namespace trainer
