#pragma once

// The search of a mind map's outline: a node matches when its label or its note contains the
// search text, compared in lower case (the text is not trimmed); the search keeps every node
// that matches or has a match below it, so the path to each match stays visible.

#include <QString>
#include <optional>

#include "app/documents/mind_map_outline.h"

namespace trainer {

// The node's own label or note contains the text; never for an empty text.
bool nodeMatchesSearch(const MindMapNode& node, const QString& query);

// True for an empty text, when the node matches, or when any node below it does.
bool nodeOrChildrenMatchSearch(const MindMapNode& node, const QString& query);

// The tree as the search shows it: the nodes for which nodeOrChildrenMatchSearch holds, in
// document order; none when the root has no match at all. An empty text keeps the whole tree.
std::optional<MindMapNode> searchOutline(const MindMapNode& root, const QString& query);

}  // namespace trainer
