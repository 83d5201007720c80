#pragma once

// Where a quiz's supporting documents, mind map and glossary are looked for among the assets. A
// file name built from data (quiz name, language code, document name, extension) that would
// leave its folder is refused, so no candidate reaches outside the two document folders.

#include <string>
#include <string_view>
#include <vector>

namespace trainer {

inline constexpr std::string_view kQuizDataFolder = "assets/data/quizzes/quiz_data/";
inline constexpr std::string_view kDocumentsFolder = "assets/documents/";

// The asset paths of a document of the name, in lookup order: for each place, each extension
// in the given order. The places, with S the sanitized quiz name and L the language:
// quiz_data/S-L-name, quiz_data/S-en-name (not for "en"), documents/name-L and
// documents/name-en (not for "en"). A candidate whose file name is not one safe name component
// is left out, with a log line.
std::vector<std::string> documentCandidates(std::string_view quizName, std::string_view language,
                                            std::string_view name,
                                            const std::vector<std::string>& extensions);

// The mind map's pictures under the fixed name "mindmap": pdf, svg, png for each place.
std::vector<std::string> mindMapPictureCandidates(std::string_view quizName,
                                                  std::string_view language);
// The mind map's outlines: the ".mm" file of each place.
std::vector<std::string> mindMapOutlineCandidates(std::string_view quizName,
                                                  std::string_view language);

// "assets/data/quizzes/quiz_data/" + sanitized quiz name + "-" + language + "-glossary.csv".
// Throws UnsafeFileName when that file name is not one safe name component.
std::string glossaryPath(std::string_view quizName, std::string_view language);

}  // namespace trainer
