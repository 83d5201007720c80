/*
 * Filters a mind map tree by a search text. nodeMatchesSearch tests one node and
 * nodeOrChildrenMatchSearch tests a whole subtree. searchOutline copies only the subtrees that
 * pass and drops the rest.
 */
#include "app/documents/mind_map_search.h"

#include <algorithm>

namespace trainer {

bool nodeMatchesSearch(const MindMapNode& node, const QString& query) {
    if (query.isEmpty()) {
        return false;
    }
    // Both sides are lowered, so "Cell" matches the label "cell wall".
    const QString lowered = query.toLower();
    return node.label().toLower().contains(lowered) || node.note.toLower().contains(lowered);
}

bool nodeOrChildrenMatchSearch(const MindMapNode& node, const QString& query) {
    return query.isEmpty() || nodeMatchesSearch(node, query) ||
           std::any_of(node.children.begin(), node.children.end(),
                       [&query](const MindMapNode& child) {
                           return nodeOrChildrenMatchSearch(child, query);
                       });
}

std::optional<MindMapNode> searchOutline(const MindMapNode& root, const QString& query) {
    // An empty query passes here, so the whole tree is copied.
    if (!nodeOrChildrenMatchSearch(root, query)) {
        return std::nullopt;
    }
    // Text and note are copied, and the children are rebuilt from the kept ones.
    MindMapNode kept{root.text, root.note, {}};
    for (const MindMapNode& child : root.children) {
        if (auto keptChild = searchOutline(child, query)) {
            kept.children.push_back(std::move(*keptChild));
        }
    }
    return kept;
}

}  // namespace trainer
