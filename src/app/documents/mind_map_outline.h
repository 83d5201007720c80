#pragma once

// Reads the outline of a mind map from a file in the FreeMind ".mm" format: the first "node"
// element of the top-level "map" element is the root; of every node only its TEXT attribute, its
// "node" children and its first note (a "richcontent" child whose TYPE is "NOTE") are kept.
// The bytes must be UTF-8 and well-formed XML; a document type declaration or an entity
// reference other than the predefined ones is refused, so no entity is ever expanded or fetched.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace trainer {

struct MindMapNode {
    QString text;  // the TEXT attribute as written; empty when absent
    QString note;  // the note as one line of plain text; empty when the node has none
    std::vector<MindMapNode> children;

    QString label() const { return text.trimmed(); }
    bool hasNote() const { return !note.isEmpty(); }
};

struct MindMapOutline {
    enum class Status {
        Read,        // root holds the tree
        NoRoot,      // well-formed, but no "map" at the top or no "node" in it
        Unreadable,  // not UTF-8, not well-formed, or refused; error says why
    };

    Status status = Status::Unreadable;
    std::optional<MindMapNode> root;
    QString error;
};

MindMapOutline readMindMapOutline(const QByteArray& bytes);

// A note's text as one line: markup tags and "&nbsp;" become blanks, every run of whitespace
// one blank, trimmed.
QString plainNoteText(const QString& richText);

}  // namespace trainer
