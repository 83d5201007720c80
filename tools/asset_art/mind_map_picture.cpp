/*
 * Lays out a mind-map tree and renders it as SVG. Layout makes one Box per node in preorder, so
 * every parent comes before its children. It fixes each box's vertical centre while placing the
 * subtree, then places each depth in a column per side. writeMindMapSvg draws every link first and
 * every box afterwards, so the boxes cover the ends of the curves.
 */
#include "mind_map_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QtMath>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "art_palette.h"

namespace trainer::art {
namespace {

constexpr double kMargin = 32;
constexpr double kRootGap = 70;    // between the root and the first column
constexpr double kColumnGap = 44;  // between further columns
constexpr double kRowGap = 10;     // between boxes of one column
constexpr double kBranchGap = 22;  // between the subtrees of two branches

// Root branch i takes colour i modulo 8, so a ninth branch repeats the first colour; every
// descendant inherits its branch's colour.
const QColor kBranchColours[] = {kBlue, kTeal, kAmber, kCoral, kGreen, kViolet, kRose, kIndigo};

// Depths 0, 1 and 2 each have their own font, box height and padding; every deeper level shares
// the last value.
QFont fontAt(int depth) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(depth == 0 ? 26 : depth == 1 ? 18 : depth == 2 ? 15 : 13);
    font.setBold(depth <= 1);
    return font;
}

double boxHeightAt(int depth) {
    return depth == 0 ? 60 : depth == 1 ? 40 : depth == 2 ? 32 : 26;
}

double paddingAt(int depth) {
    return depth == 0 ? 28 : depth == 1 ? 18 : 12;
}

// One node as drawn.
struct Box {
    const MindMapNode* node;
    int depth;
    int side;  // +1 right of the root, -1 left, 0 the root
    QColor colour;
    // Starts at the origin, sized to the label plus padding; place sets its vertical centre and
    // placeColumns its horizontal position.
    QRectF rect;
    int parent;  // index into the boxes, -1 for the root
};

class Layout {
public:
    explicit Layout(const MindMapNode& root) {
        m_boxes.push_back({&root, 0, 0, kSlate, sized(root, 0), -1});
        const std::size_t count = root.children.size();
        // On an odd count the right side gets the extra branch: 5 branches puts indices 0 to 2 on
        // the right and 3 to 4 on the left.
        const std::size_t rightCount = (count + 1) / 2;
        for (int side : {1, -1}) {
            const std::size_t first = side == 1 ? 0 : rightCount;
            const std::size_t last = side == 1 ? rightCount : count;
            const double height = sideHeight(root, first, last);
            // Each side is centred on y = 0, where the root sits: a side 300 high starts at -150.
            double top = -height / 2;
            for (std::size_t i = first; i < last; ++i) {
                const QColor colour = kBranchColours[i % std::size(kBranchColours)];
                // place returns the subtree's bottom, and adding kBranchGap matches the gaps
                // counted in sideHeight, so the last subtree ends at height / 2.
                top = place(root.children[i], 1, side, colour, 0, top) + kBranchGap;
            }
        }
        placeColumns();
    }

    const std::vector<Box>& boxes() const { return m_boxes; }

    QRectF bounds() const {
        QRectF all;
        for (const Box& box : m_boxes) {
            all = all.united(box.rect);
        }
        return all.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    }

private:
    static QRectF sized(const MindMapNode& node, int depth) {
        const double width = QFontMetricsF(fontAt(depth)).horizontalAdvance(node.label());
        return QRectF(0, 0, width + 2 * paddingAt(depth), boxHeightAt(depth));
    }

    // A leaf takes its box height plus kRowGap; a parent takes the larger of that and its
    // children's total. For a depth-2 node with two depth-3 leaves, the children need 2 × (26 +
    // 10) = 72, more than 32 + 10 = 42, so the slot is 72.
    static double subtreeHeight(const MindMapNode& node, int depth) {
        double children = 0;
        for (const MindMapNode& child : node.children) {
            children += subtreeHeight(child, depth + 1);
        }
        return std::max(boxHeightAt(depth) + kRowGap, children);
    }

    static double sideHeight(const MindMapNode& root, std::size_t first, std::size_t last) {
        double height = 0;
        for (std::size_t i = first; i < last; ++i) {
            height += subtreeHeight(root.children[i], 1) + (i + 1 < last ? kBranchGap : 0);
        }
        return height;
    }

    // Places the subtree from the top down; its boxes' vertical centres are final, their
    // columns are set later. Gives the bottom of the subtree.
    double place(const MindMapNode& node, int depth, int side, const QColor& colour, int parent,
                 double top) {
        const int index = static_cast<int>(m_boxes.size());
        m_boxes.push_back({&node, depth, side, colour, sized(node, depth), parent});
        const double height = subtreeHeight(node, depth);
        // The child block is centred in the node's slot. With one depth-3 leaf (36) under a
        // depth-2 node (42), the child starts 3 below top.
        double childTop = top + (height - childrenHeight(node, depth)) / 2;
        for (const MindMapNode& child : node.children) {
            childTop = place(child, depth + 1, side, colour, index, childTop);
        }
        // The box is centred on its slot, which is also the middle of the centred child block.
        m_boxes[index].rect.moveCenter(QPointF(0, top + height / 2));
        return top + height;
    }

    static double childrenHeight(const MindMapNode& node, int depth) {
        double height = 0;
        for (const MindMapNode& child : node.children) {
            height += subtreeHeight(child, depth + 1);
        }
        return height;
    }

    // Every level a column: as wide as its widest box, one gap further out than the last.
    void placeColumns() {
        // Boxes start at the origin, so the root must be centred explicitly; the sides are placed
        // relative to its width.
        Box& root = m_boxes.front();
        root.rect.moveCenter(QPointF(0, 0));
        for (int side : {1, -1}) {
            std::vector<double> widths;
            for (const Box& box : m_boxes) {
                if (box.side == side) {
                    // widths[d - 1] holds the widest box of depth d on this side. The root is
                    // skipped because its side is 0, and resize only grows the vector.
                    widths.resize(std::max<std::size_t>(widths.size(), box.depth), 0);
                    widths[box.depth - 1] = std::max(widths[box.depth - 1], box.rect.width());
                }
            }
            // Column 0's inner edge lies kRootGap beyond the root's half-width. Each further
            // column starts kColumnGap beyond the previous column's widest box. A root 200 wide
            // with columns 150 and 120 wide gives edges 170 and 364.
            std::vector<double> edges{root.rect.width() / 2 + kRootGap};
            for (std::size_t column = 1; column < widths.size(); ++column) {
                edges.push_back(edges.back() + widths[column - 1] + kColumnGap);
            }
            for (Box& box : m_boxes) {
                if (box.side != side) {
                    continue;
                }
                const double edge = side * edges[box.depth - 1];
                // On the right a box starts at the edge; on the left it ends at the mirrored edge,
                // so each column is aligned toward the root.
                box.rect.moveLeft(side == 1 ? edge : edge - box.rect.width());
            }
        }
    }

    std::vector<Box> m_boxes;
};

void drawLink(QPainter& painter, const Box& from, const Box& to) {
    // Links from the root start a third of its width from its centre, toward the child's side,
    // inside the root box that is drawn over them. Other links leave the parent's outer edge. The
    // cubic's control points keep horizontal tangents at both ends, bending halfway across.
    const double fromX = to.side == 1 ? from.rect.right() : from.rect.left();
    const double toX = to.side == 1 ? to.rect.left() : to.rect.right();
    const QPointF start(
        from.depth == 0 ? from.rect.center().x() + to.side * from.rect.width() / 3 : fromX,
        from.rect.center().y());
    const QPointF end(toX, to.rect.center().y());
    const double bend = (end.x() - start.x()) / 2;
    QPainterPath path(start);
    path.cubicTo(start + QPointF(bend, 0), end - QPointF(bend, 0), end);
    // Links from the root use the branch colour at full width; deeper links are thinner and
    // lightened.
    painter.setPen(QPen(to.depth == 1 ? to.colour : lighter(to.colour, 0.25),
                        to.depth == 1 ? 5 : 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void drawBox(QPainter& painter, const Box& box) {
    // A radius of half the height gives pill-shaped boxes. Levels 0 and 1 are filled, level 2 is
    // outlined on white, and deeper levels are tinted. White text appears only on the filled
    // levels.
    const double radius = box.rect.height() / 2;
    if (box.depth <= 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(box.colour);
    } else if (box.depth == 2) {
        painter.setPen(QPen(box.colour, 2));
        painter.setBrush(Qt::white);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(lighter(box.colour, 0.82));
    }
    painter.drawRoundedRect(box.rect, radius, radius);
    painter.setPen(box.depth <= 1 ? QColor(Qt::white) : kSlate);
    painter.setFont(fontAt(box.depth));
    painter.drawText(box.rect, Qt::AlignCenter, box.node->label());
}

}  // namespace

void writeMindMapSvg(const MindMapNode& root, const QString& path, const QString& title) {
    const Layout layout(root);
    const QRectF bounds = layout.bounds();
    // Rounding up keeps the whole of the bounds on the canvas, which has the same size as the view
    // box.
    const QSize size(qCeil(bounds.width()), qCeil(bounds.height()));

    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    // At 90 dots per inch, the size that SVG renderers read from the file equals the view box.
    svg.setResolution(90);
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("Mind map: ") + root.label());
    QPainter painter;
    if (!painter.begin(&svg)) {
        throw std::runtime_error("Cannot write " + path.toStdString());
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaper);
    painter.drawRect(QRectF(QPointF(0, 0), size));
    // Layout coordinates centre the root at the origin; this shift brings the bounds' top-left
    // corner to the canvas corner.
    painter.translate(-bounds.topLeft());
    // Each curve's control points share the y of its ends and lie between their x, so every link
    // stays inside the union of the boxes that the margin pads.
    for (const Box& box : layout.boxes()) {
        if (box.parent >= 0) {
            drawLink(painter, layout.boxes()[box.parent], box);
        }
    }
    for (const Box& box : layout.boxes()) {
        drawBox(painter, box);
    }
    painter.end();
}

}  // namespace trainer::art
