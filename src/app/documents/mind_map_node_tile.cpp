/*
 * Builds one tile of the outline tree. The tile has a header row with the label, an optional note
 * sign and a toggle. A node with children or a note also gets a branch that holds the note and one
 * child tile per child. Tiles nest recursively: each child is built with depth + 1 and the same
 * query, so the whole kept tree exists as widgets at once. setExpanded shows or hides the branch
 * and updates the toggle's glyph and label. A non-empty query opens every branch on creation.
 */
#include "app/documents/mind_map_node_tile.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/documents/mind_map_search.h"
#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"

namespace trainer {
namespace {

// kIndent is the base left margin and also the right margin; kDepthIndent is added for each level.
constexpr int kIndent = 16;
constexpr int kDepthIndent = 20;

// For example, depth 0 gives 16 px and depth 2 gives 16 + 40 = 56 px.
int indentOf(int depth) {
    return kIndent + kDepthIndent * depth;
}

QColor secondaryTextColor(const ThemeData& theme) {
    return theme.isDark ? QColor(0xFFB0B0B0) : QColor(0xFF616161);
}

// A thin line in the divider colour of the current theme, at half strength.
class Divider : public QWidget {
public:
    Divider() {
        setObjectName("outlineDivider");
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The colour is chosen on every paint, so a theme change shows on the next repaint.
        const QColor colour =
            AppTheme::current().isDark ? QColor(0xFF, 0xFF, 0xFF, 0x1E) : QColor(0, 0, 0, 0x12);
        QPainter(this).fillRect(rect(), colour);
    }
};

// A header row opens and closes its branch when it is clicked anywhere.
class HeaderRow : public QWidget {
public:
    explicit HeaderRow(std::function<void()> onClick) : m_onClick(std::move(onClick)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A leaf's header gets a null callback, so clicks on it do nothing; only the left button
        // counts.
        if (event->button() == Qt::LeftButton && m_onClick) {
            m_onClick();
        }
    }

private:
    std::function<void()> m_onClick;
};

}  // namespace

MindMapNodeTile::MindMapNodeTile(const Localisation& localisation, const MindMapNode& node,
                                 int depth, const QString& query, QWidget* parent)
    : QWidget(parent), m_matches(nodeMatchesSearch(node, query)) {
    setObjectName("mindMapNodeTile");
    auto* column = flatColumn(this);
    column->addWidget(buildHeader(localisation, node, depth));
    // This condition must match buildHeader's branch test: paintToggle dereferences m_toggle
    // whenever m_branch exists.
    if (!node.children.empty() || node.hasNote()) {
        m_branch = buildBranch(localisation, node, depth, query);
        column->addWidget(m_branch);
        // setExpanded needs m_branch, which is assigned above. Without a search every branch
        // starts closed; with one every branch starts open, because searchOutline has already
        // pruned the node to the paths leading to matches.
        setExpanded(!query.isEmpty());
    }
}

QWidget* MindMapNodeTile::buildHeader(const Localisation& localisation, const MindMapNode& node,
                                      int depth) {
    const bool branch = !node.children.empty() || node.hasNote();
    auto* header = new HeaderRow(
        branch ? std::function<void()>([this] { setExpanded(!isExpanded()); }) : nullptr);
    header->setObjectName("nodeHeader");
    auto* row = new QHBoxLayout(header);
    // Branch headers get 6 px above and below, leaves 2 px.
    row->setContentsMargins(indentOf(depth), branch ? 6 : 2, kIndent, branch ? 6 : 2);
    row->setSpacing(6);

    // A blank or whitespace-only label is shown with a localised placeholder, which the toggle
    // label also uses.
    const QString label =
        node.label().isEmpty() ? localisation.tr("mindMap.emptyNode") : node.label();
    m_label = new QLabel(label);
    m_label->setObjectName("nodeLabel");
    m_label->setWordWrap(true);
    QFont font = m_label->font();
    // The root is bold at 16 px; deeper nodes are 15 px when they match and 14 px otherwise.
    if (depth == 0) {
        font.setBold(true);
        font.setPixelSize(16);
    } else {
        font.setPixelSize(m_matches ? 15 : 14);
    }
    m_label->setFont(font);
    // The root never gets the primary text role, even when it matches.
    if (depth > 0 && m_matches) {
        m_label->setProperty(textRole::kProperty, textRole::primary);
    }
    row->addWidget(m_label, 1);
    if (node.hasNote()) {
        auto* sign = new GlyphLabel(Icon::Notes, 16);
        sign->setObjectName("noteSign");
        sign->setThemeColor([](const ThemeData& theme) {
            QColor colour = secondaryTextColor(theme);
            colour.setAlphaF(0.7f);
            return colour;
        });
        row->addWidget(sign);
    }
    if (branch) {
        m_toggle = new IconButton(Icon::ChevronRight, 20);
        m_toggle->setObjectName("branchToggle");
        // The lambda keeps a reference to localisation, so localisation must outlive the tile;
        // label is captured by value.
        m_toggleLabel = [&localisation, label](bool expanded) {
            return localisation.tr(expanded ? "mindMap.collapseBranch" : "mindMap.expandBranch",
                                   label);
        };
        connect(m_toggle, &IconButton::clicked, this, [this] { setExpanded(!isExpanded()); });
        row->addWidget(m_toggle);
    }
    return header;
}

QWidget* MindMapNodeTile::buildBranch(const Localisation& localisation, const MindMapNode& node,
                                      int depth, const QString& query) {
    auto* branch = new QWidget;
    branch->setObjectName("nodeBranch");
    auto* column = new QVBoxLayout(branch);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (node.hasNote()) {
        auto* note = new QLabel(node.note);
        note->setObjectName("nodeNote");
        note->setWordWrap(true);
        note->setTextInteractionFlags(Qt::TextSelectableByMouse);
        note->setProperty(textRole::kProperty, textRole::muted);
        QFont small = note->font();
        small.setPixelSize(13);
        note->setFont(small);
        // The note sits one level deeper than the header, plus another kIndent when there are no
        // children: at depth 0 that is 36 px, or 52 px for a leaf with a note.
        const int indent = indentOf(depth + 1) + (node.children.empty() ? kIndent : 0);
        note->setContentsMargins(indent, 0, kIndent, 8);
        column->addWidget(note);
    }
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        // Dividers separate only the root's children, never before the first one; the 36 px left
        // margin equals indentOf(1).
        if (depth == 0 && i > 0) {
            auto* line = new Divider;
            auto* lineBox = new QHBoxLayout;
            lineBox->setContentsMargins(36, 0, 16, 0);
            lineBox->addWidget(line);
            column->addLayout(lineBox);
        }
        // The child tile is created without a parent; adding it to the layout makes the branch its
        // parent.
        column->addWidget(new MindMapNodeTile(localisation, node.children[i], depth + 1, query));
    }
    return branch;
}

bool MindMapNodeTile::isExpanded() const {
    // isHidden reflects setVisible even while the tile itself is not yet shown, which isVisible
    // would not.
    return m_branch != nullptr && !m_branch->isHidden();
}

void MindMapNodeTile::setExpanded(bool expanded) {
    // A leaf has no branch, so it cannot be expanded.
    if (m_branch == nullptr) {
        return;
    }
    m_branch->setVisible(expanded);
    paintToggle();
}

void MindMapNodeTile::paintToggle() {
    const bool expanded = isExpanded();
    // m_toggle is non-null here, because only a tile with a branch reaches this line through
    // setExpanded.
    m_toggle->setGlyph(expanded ? Icon::ExpandMore : Icon::ChevronRight);
    m_toggle->setLabel(m_toggleLabel(expanded));
}

QString MindMapNodeTile::label() const {
    return m_label->text();
}

}  // namespace trainer
