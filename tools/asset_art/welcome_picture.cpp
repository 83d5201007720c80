/*
 * Paints the welcome picture in a 200-unit grid scaled to the requested square size. It draws a
 * gradient disc, a hexagon of six nodes linked to each other and to a central node, amber dots on
 * three spokes, and a tick badge at the lower right. The layers go backdrop, links, nodes, tick,
 * and each one covers the ones before it.
 */
#include "welcome_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "art_palette.h"

namespace trainer::art {
namespace {

// Drawing happens on a 200 x 200 grid, scaled to the requested size.
constexpr double kGrid = 200.0;
// Ring size shared by ringNodes, drawLinks and the colour table in drawNodes.
constexpr int kRing = 6;

std::array<QPointF, kRing> ringNodes(const QPointF& centre, double radius) {
    std::array<QPointF, kRing> nodes;
    for (int i = 0; i < kRing; ++i) {
        // Starts at -π/2, straight up since y grows downward, and steps 60° clockwise on screen:
        // node 0 is at the top and node 3 at the bottom.
        const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / kRing;
        nodes[i] = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    return nodes;
}

void drawBackdrop(QPainter& painter) {
    QLinearGradient backdrop(QPointF(30, 10), QPointF(170, 190));
    backdrop.setColorAt(0, lighter(kBlue, 0.15));
    backdrop.setColorAt(1, kTeal);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backdrop);
    // A 188-unit disc inset 6 from each edge of the grid; the glow is then painted over the same
    // disc.
    painter.drawEllipse(QRectF(6, 6, 188, 188));
    // A soft glow behind the centre.
    QRadialGradient glow(QPointF(100, 96), 80);
    glow.setColorAt(0, QColor(255, 255, 255, 70));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(glow);
    painter.drawEllipse(QRectF(6, 6, 188, 188));
}

void drawLinks(QPainter& painter, const QPointF& centre, const std::array<QPointF, kRing>& ring) {
    painter.setPen(QPen(QColor(255, 255, 255, 120), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < kRing; ++i) {
        // (i + 1) % kRing closes the hexagon by joining node 5 back to node 0.
        painter.drawLine(ring[i], ring[(i + 1) % kRing]);
    }
    painter.setPen(QPen(QColor(255, 255, 255, 220), 4, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& node : ring) {
        painter.drawLine(centre, node);
    }
    // Packets on their way along three of the links.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAmber);
    for (int i : {0, 2, 4}) {
        // The dot sits 55% of the way from the centre to nodes 0, 2 and 4. With the radius of 62
        // that is about 34 units out, just past the centre node's radius of 28, so the dot stays
        // visible.
        painter.drawEllipse(centre + (ring[i] - centre) * 0.55, 4.5, 4.5);
    }
}

void drawNodes(QPainter& painter, const QPointF& centre, const std::array<QPointF, kRing>& ring) {
    const QColor colours[kRing] = {kAmber, kCoral, kViolet, kGreen, kRose, kBlue};
    for (int i = 0; i < kRing; ++i) {
        painter.setPen(QPen(Qt::white, 4));
        painter.setBrush(colours[i]);
        painter.drawEllipse(ring[i], 13, 13);
    }
    painter.setPen(QPen(kBlue, 5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 28, 28);
    // The centre node smiles: two eyes and a smile.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSlate);
    painter.drawEllipse(centre + QPointF(-9, -6), 3.5, 4);
    painter.drawEllipse(centre + QPointF(9, -6), 3.5, 4);
    painter.setPen(QPen(kSlate, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree. The arc starts at 200° and sweeps 140°
    // counter-clockwise through 270°, the bottom, forming the smile under the eyes.
    painter.drawArc(QRectF(centre.x() - 11, centre.y() - 6, 22, 18), 200 * 16, 140 * 16);
}

void drawTick(QPainter& painter) {
    // The badge, radius 22 at (158, 158), overhangs the disc's rim but stays inside the 200-unit
    // grid.
    const QPointF badge(158, 158);
    painter.setPen(QPen(Qt::white, 4));
    painter.setBrush(kGreen);
    painter.drawEllipse(badge, 22, 22);
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(
        QPolygonF({badge + QPointF(-10, 1), badge + QPointF(-3, 8), badge + QPointF(11, -7)}));
}

}  // namespace

QImage drawWelcomePicture(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Filling with transparency keeps the corners outside the disc see-through in the saved PNG.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every drawing function works in grid units; a size of 100 gives a factor of 0.5.
    painter.scale(size / kGrid, size / kGrid);
    const QPointF centre(100, 96);
    const auto ring = ringNodes(centre, 62);
    drawBackdrop(painter);
    drawLinks(painter, centre, ring);
    drawNodes(painter, centre, ring);
    drawTick(painter);
    return image;
}

}  // namespace trainer::art
