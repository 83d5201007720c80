#pragma once

// The supporting documents' entries of the route table: the document list, the HTML and list
// viewers, the mind map, the glossary flashcards and the bonus-questions pages.

namespace trainer {

struct ScreenContext;

void addDocumentsRoutes(ScreenContext& context);

}  // namespace trainer
