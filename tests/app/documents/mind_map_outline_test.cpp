/*
 * Checks the reader that turns mind-map XML bytes into a tree of nodes with labels and notes, and
 * the search that prunes such a tree. Fixture files are read from disk as raw bytes and handed to
 * readMindMapOutline. Its status tells Read, NoRoot and Unreadable apart; the tests expect a root
 * only with Read and a reason in error when the bytes are unreadable. The search tests build trees
 * in memory with node() and check which branches searchOutline keeps and which nodes match by
 * themselves.
 */
#include "app/documents/mind_map_outline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/documents/mind_map_search.h"
#include "domain/support/file_reader.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

MindMapOutline readFixture(const std::string& name) {
    // The bytes are passed on undecoded, so the reader itself decides how to interpret the file's
    // encoding.
    const std::string bytes = readFileBytes(testing::fixturePath("mind_maps/" + name));
    return readMindMapOutline(QByteArray::fromStdString(bytes));
}

std::vector<std::string> labelsOf(const MindMapNode& node) {
    std::vector<std::string> labels;
    // Uses label(), which trims, where text keeps the spaces, as the root's "  Networking  "
    // shows.
    for (const MindMapNode& child : node.children) {
        labels.push_back(child.label().toStdString());
    }
    return labels;
}

TEST(MindMapOutline, ReadsNestedNodesWithTheirFirstNoteInDocumentOrder) {
    const MindMapOutline outline = readFixture("NestedMapWithNotes.mm");

    ASSERT_EQ(outline.status, MindMapOutline::Status::Read) << outline.error.toStdString();
    const MindMapNode& root = *outline.root;
    EXPECT_EQ(root.text, "  Networking  ");
    EXPECT_EQ(root.label(), "Networking");
    EXPECT_FALSE(root.hasNote());
    // The third child has an empty text, yet it stays in the tree with an empty label.
    EXPECT_THAT(labelsOf(root), ElementsAre("Addressing", "Transport", ""));

    const MindMapNode& addressing = root.children[0];
    EXPECT_EQ(addressing.note, "IPv4 and IPv6 addresses. Both have a prefix & a host part.");
    EXPECT_THAT(labelsOf(addressing), ElementsAre("Subnets"));
    EXPECT_THAT(labelsOf(addressing.children[0]), ElementsAre("Network masks",
                                                              "Gr\xC3\xB6\xC3\x9F"
                                                              "e & Pr\xC3\xA4"
                                                              "fix"));

    // A note of another type, and a node inside another element, are not part of the tree.
    const MindMapNode& transport = root.children[1];
    EXPECT_FALSE(transport.hasNote());
    EXPECT_THAT(labelsOf(transport), ElementsAre("TCP", "UDP"));
    EXPECT_EQ(transport.children[1].note, "Datagrams without a connection");
    // A node without any text is still read as a node, with an empty text.
    EXPECT_TRUE(root.children[2].text.isEmpty());
}

TEST(MindMapOutline, WellFormedFileWithoutRootHasNoRoot) {
    for (const char* name : {"MapWithoutRootNode.mm", "RootUnderWrongTopElement.mm"}) {
        SCOPED_TRACE(name);
        const MindMapOutline outline = readFixture(name);
        EXPECT_EQ(outline.status, MindMapOutline::Status::NoRoot);
        EXPECT_FALSE(outline.root);
    }
}

TEST(MindMapOutline, MalformedXmlIsUnreadableWithTheReason) {
    const MindMapOutline outline = readFixture("UnclosedNodeElement.mm");

    EXPECT_EQ(outline.status, MindMapOutline::Status::Unreadable);
    EXPECT_FALSE(outline.root);
    EXPECT_THAT(outline.error.toStdString(), HasSubstr("line"));
    // Empty input, an element left unclosed, two top elements, and text with no markup are all
    // unreadable.
    for (const char* text : {"", "<map><node TEXT=\"a\"></map>", "<map/><map/>", "plain text"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readMindMapOutline(text).status, MindMapOutline::Status::Unreadable);
    }
}

TEST(MindMapOutline, BytesThatAreNotUtf8AreUnreadableWhateverTheDeclarationSays) {
    const MindMapOutline outline = readFixture("Latin1BytesNotUtf8.mm");

    EXPECT_EQ(outline.status, MindMapOutline::Status::Unreadable);
    // The error is this exact sentence rather than a parser message with a line number.
    EXPECT_EQ(outline.error, "The file is not UTF-8 text");
}

TEST(MindMapOutline, Utf8IsReadAsUtf8EvenUnderAnotherDeclaredEncoding) {
    // A byte-order mark followed by a declaration naming another encoding; the reader still
    // decodes the text as UTF-8.
    const MindMapOutline outline = readMindMapOutline(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
        "<map><node TEXT=\"Gr\xC3\xB6\xC3\x9F"
        "e\"/></map>");

    ASSERT_EQ(outline.status, MindMapOutline::Status::Read) << outline.error.toStdString();
    EXPECT_EQ(outline.root->text, QString::fromUtf8("Gr\xC3\xB6\xC3\x9F"
                                                    "e"));
}

TEST(MindMapOutline, DocumentTypeDeclarationsAndEntityReferencesAreRefusedUnexpanded) {
    const std::pair<const char*, const char*> cases[] = {
        {"EntityExpansionInDoctype.mm", "Document type declarations are not allowed"},
        {"ExternalEntityInDoctype.mm", "Document type declarations are not allowed"},
        {"UndeclaredEntityReference.mm", "secret"},
    };
    // The reason shows where the read stopped: at the declaration or the reference itself, so no
    // entity was ever expanded, however long such an expansion would take.
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        const MindMapOutline outline = readFixture(name);
        EXPECT_EQ(outline.status, MindMapOutline::Status::Unreadable);
        EXPECT_FALSE(outline.root);
        // Each reason is checked as a substring of the error, not as the whole message.
        EXPECT_THAT(outline.error.toStdString(), HasSubstr(reason));
    }
}

TEST(MindMapOutline, NoteTextLosesMarkupAndNonBreakingSpaceEntities) {
    // Tags are removed, &nbsp; becomes a space, and runs of whitespace collapse and are trimmed. A
    // lone "<" that starts no tag is kept.
    EXPECT_EQ(plainNoteText("<p>One</p>\n\n<p>two&nbsp;&nbsp;three</p>\t"), "One two three");
    EXPECT_EQ(plainNoteText("   "), "");
    EXPECT_EQ(plainNoteText("a < b"), "a < b");
}

MindMapNode node(const char* text, std::vector<MindMapNode> children = {}, const char* note = "") {
    // The fields are given in the order text, note, children, while the helper takes the note as
    // its last parameter.
    return {QString::fromUtf8(text), QString::fromUtf8(note), std::move(children)};
}

// Root - Layers (- Physical, - Link - Network), - Tools (- Ping, noted), - Other
MindMapNode sampleTree() {
    return node("Root",
                {node("Layers", {node("Physical"), node("Link", {node("Network")})}),
                 node("Tools", {node("Ping", {}, "Sends ICMP echo requests")}), node("Other")});
}

TEST(MindMapSearch, KeepsTheAncestorsOfAMatchAndDropsBranchesWithoutOne) {
    // Only "Network" contains "net". Its ancestors Layers and Link are kept to reach it, while
    // Physical, Tools and Other are dropped.
    const std::optional<MindMapNode> kept = searchOutline(sampleTree(), "net");

    ASSERT_TRUE(kept);
    EXPECT_THAT(labelsOf(*kept), ElementsAre("Layers"));
    EXPECT_THAT(labelsOf(kept->children[0]), ElementsAre("Link"));
    EXPECT_THAT(labelsOf(kept->children[0].children[0]), ElementsAre("Network"));
    // Link stays in the result only as an ancestor; it does not match by itself.
    EXPECT_FALSE(nodeMatchesSearch(kept->children[0], "net"));
    EXPECT_TRUE(nodeMatchesSearch(kept->children[0].children[0].children[0], "net"));
}

TEST(MindMapSearch, MatchesNotesAndLabelsInLowerCaseWithoutTrimmingTheText) {
    const MindMapNode tree = sampleTree();

    const std::optional<MindMapNode> byNote = searchOutline(tree, "ICMP");
    ASSERT_TRUE(byNote);
    EXPECT_THAT(labelsOf(*byNote), ElementsAre("Tools"));
    EXPECT_THAT(labelsOf(byNote->children[0]), ElementsAre("Ping"));

    // The node's text is matched untrimmed and the search text as given, so "rout" is found in "
    // Routing  " but " rout" with its leading space is not found in "Routing".
    EXPECT_TRUE(nodeMatchesSearch(node("  Routing  "), "rout"));
    EXPECT_FALSE(nodeMatchesSearch(node("Routing"), " rout"));
    // The lower-casing also covers letters beyond ASCII.
    EXPECT_TRUE(nodeMatchesSearch(node("Gr\xC3\x96\xC3\x9F"
                                       "E"),
                                  QString::fromUtf8("gr\xC3\xB6")));
    // A search with no match anywhere returns no tree at all rather than a bare root.
    EXPECT_FALSE(searchOutline(tree, "nowhere"));
}

TEST(MindMapSearch, EmptyTextKeepsTheWholeTreeAndMatchesNoNodeItself) {
    const MindMapNode tree = sampleTree();

    // An empty search keeps every branch, although the root itself does not match the empty text.
    const std::optional<MindMapNode> kept = searchOutline(tree, "");

    ASSERT_TRUE(kept);
    EXPECT_THAT(labelsOf(*kept), ElementsAre("Layers", "Tools", "Other"));
    EXPECT_THAT(labelsOf(kept->children[0]), ElementsAre("Physical", "Link"));
    EXPECT_TRUE(nodeOrChildrenMatchSearch(tree, ""));
    EXPECT_FALSE(nodeMatchesSearch(tree, ""));
}

}  // namespace
}  // namespace trainer
