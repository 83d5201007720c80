/*
 * Turns the bytes of a ".mm" file into a MindMapNode tree. readMindMapOutline decodes the bytes as
 * strict UTF-8, then OutlineParser pulls tokens through next(). next() raises an error on any DTD
 * or entity-reference token, which ends every loop that uses it. parse takes the first top-level
 * map, readMap takes that map's first node, and readNode recurses into node children and the first
 * NOTE richcontent; every other element is skipped by counting depth. The status is decided by the
 * reader's error state first and by the root second.
 */
#include "app/documents/mind_map_outline.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace trainer {
namespace {

// Walks the document token by token; every step refuses what could expand or fetch entities.
class OutlineParser {
public:
    explicit OutlineParser(const QString& text) : m_reader(text) {}

    MindMapOutline parse() {
        std::optional<MindMapNode> root;
        // Only the document's first element can be the map; if it is named otherwise it is
        // skipped, root stays empty and the result is NoRoot.
        bool topLevelSeen = false;
        while (next()) {
            if (m_reader.isStartElement()) {
                if (!topLevelSeen && m_reader.qualifiedName() == u"map") {
                    root = readMap();
                } else {
                    skipElement();
                }
                topLevelSeen = true;
            }
        }
        // Errors are checked first, so a document that breaks after its map was read is still
        // reported as Unreadable.
        if (m_reader.hasError()) {
            return {MindMapOutline::Status::Unreadable, std::nullopt, errorText()};
        }
        if (!root) {
            return {MindMapOutline::Status::NoRoot, std::nullopt, {}};
        }
        return {MindMapOutline::Status::Read, std::move(root), {}};
    }

private:
    // False at the end of the document or after an error.
    bool next() {
        if (m_reader.atEnd()) {
            return false;
        }
        m_reader.readNext();
        // raiseError makes hasError true, so this call and every later one return false.
        if (m_reader.tokenType() == QXmlStreamReader::DTD) {
            m_reader.raiseError(QStringLiteral("Document type declarations are not allowed"));
        } else if (m_reader.tokenType() == QXmlStreamReader::EntityReference) {
            m_reader.raiseError(QStringLiteral("Entity references are not allowed"));
        }
        return !m_reader.hasError() && m_reader.tokenType() != QXmlStreamReader::EndDocument;
    }

    // Reads on to the end of the current element, ignoring its content.
    void skipElement() {
        // This is called on a start element, so depth 1 means inside it. For <a><b/></a>: start b
        // gives 2, end b gives 1, end a gives 0, and the loop stops.
        int depth = 1;
        while (depth > 0 && next()) {
            depth += m_reader.isStartElement() ? 1 : m_reader.isEndElement() ? -1 : 0;
        }
    }

    // The first "node" child of the current "map" element.
    std::optional<MindMapNode> readMap() {
        std::optional<MindMapNode> root;
        // Every child start element is consumed whole by readNode or skipElement, so the first end
        // element seen here is the map's own.
        while (next() && !m_reader.isEndElement()) {
            if (!m_reader.isStartElement()) {
                continue;
            }
            if (!root && m_reader.qualifiedName() == u"node") {
                root = readNode();
            } else {
                skipElement();
            }
        }
        return root;
    }

    MindMapNode readNode() {
        MindMapNode node;
        // The attribute is read before advancing, while the reader is still on the node's start
        // element.
        node.text = m_reader.attributes().value(QLatin1String("TEXT")).toString();
        bool noteSeen = false;
        while (next() && !m_reader.isEndElement()) {
            if (!m_reader.isStartElement()) {
                continue;
            }
            if (m_reader.qualifiedName() == u"node") {
                node.children.push_back(readNode());
            } else if (!noteSeen && m_reader.qualifiedName() == u"richcontent" &&
                       m_reader.attributes().value(QLatin1String("TYPE")) == u"NOTE") {
                node.note = plainNoteText(readAllText());
                // Later NOTE richcontent elements fall through to skipElement.
                noteSeen = true;
            } else {
                skipElement();
            }
        }
        return node;
    }

    // All text inside the current element, its descendants' included.
    QString readAllText() {
        QString text;
        int depth = 1;
        while (depth > 0 && next()) {
            if (m_reader.isCharacters()) {
                // Whitespace between tags is collected too; plainNoteText collapses it.
                text += m_reader.text();
            }
            depth += m_reader.isStartElement() ? 1 : m_reader.isEndElement() ? -1 : 0;
        }
        return text;
    }

    QString errorText() const {
        return QStringLiteral("%1 (line %2, column %3)")
            .arg(m_reader.errorString())
            .arg(m_reader.lineNumber())
            .arg(m_reader.columnNumber());
    }

    QXmlStreamReader m_reader;
};

}  // namespace

MindMapOutline readMindMapOutline(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // Strict decoding: any invalid UTF-8 sequence makes the whole file Unreadable instead of being
    // replaced.
    if (decoder.hasError()) {
        return {MindMapOutline::Status::Unreadable, std::nullopt,
                QStringLiteral("The file is not UTF-8 text")};
    }
    return OutlineParser(text).parse();
}

QString plainNoteText(const QString& richText) {
    // For example, "<p>Hello</p>&nbsp;<b>world</b>" becomes " Hello   world ", which simplified
    // turns into "Hello world".
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&nbsp;"));
    return QString(richText).replace(markup, QStringLiteral(" ")).simplified();
}

}  // namespace trainer
