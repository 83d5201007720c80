#pragma once

// One node of a mind map's outline as the tree shows it, with the nodes below it: its label,
// a note sign when it has a note, and, for a node with children or a note, a branch that opens
// to show the note and the children. A search shows only the nodes on the way to a match, opens
// their branches and marks the nodes that match themselves.

#include <QWidget>
#include <functional>

#include "app/documents/mind_map_outline.h"

class QLabel;

namespace trainer {

class IconButton;
class Localisation;

class MindMapNodeTile : public QWidget {
    Q_OBJECT
public:
    // node: as the search keeps it (searchOutline); query: the search text.
    MindMapNodeTile(const Localisation& localisation, const MindMapNode& node, int depth,
                    const QString& query, QWidget* parent = nullptr);

    bool isBranch() const { return m_toggle != nullptr; }
    bool isExpanded() const;
    void setExpanded(bool expanded);
    bool matchesItself() const { return m_matches; }
    QString label() const;

private:
    QWidget* buildHeader(const Localisation& localisation, const MindMapNode& node, int depth);
    QWidget* buildBranch(const Localisation& localisation, const MindMapNode& node, int depth,
                         const QString& query);
    void paintToggle();

    bool m_matches;
    QLabel* m_label = nullptr;
    IconButton* m_toggle = nullptr;
    QWidget* m_branch = nullptr;
    std::function<QString(bool expanded)> m_toggleLabel;
};

}  // namespace trainer
