/*
 * Paints the square card pictures as QImages. tileImage gives each draw function a transparent
 * image with a rounded, pale-tinted tile, and leaves the painter active and scaled so that every
 * coordinate is given on a 128-unit grid whatever pixel size is asked for. Each draw function then
 * adds its shapes in palette colours and ends the painter before returning the image. cardPictures
 * pairs each picture's name with its draw function.
 */
#include "card_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "art_palette.h"

namespace trainer::art {
namespace {

// Drawing happens on a 128 x 128 grid, scaled to the requested size.
constexpr double kGrid = 128.0;

// A transparent picture with the tile drawn; the painter is set up for the grid.
QImage tileImage(int size, const QColor& tint, QPainter& painter) {
    // Premultiplied ARGB lets the corners outside the rounded tile stay transparent.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Begins the caller's painter on the image; the caller ends it once its drawing is done.
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Scaling by size/128 maps the grid onto pixels: at 256 pixels one grid unit is 2 pixels, and
    // at 64 it is half a pixel.
    painter.scale(size / kGrid, size / kGrid);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lighter(tint, 0.82));
    // The tile has a 4-unit margin on every side and 28-unit corner radii; its tint is mixed 82%
    // toward white, so the blue's red channel 37 becomes 37 + 218 × 0.82 + 0.5 ≈ 216.
    painter.drawRoundedRect(QRectF(4, 4, 120, 120), 28, 28);
    return image;
}

QFont boldFont(int pixelSize) {
    // Pixel sizes here are in grid units, because the painter's scale also applies to text.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

void drawCard(QPainter& painter, const QRectF& card, double angle, const QColor& fill,
              const QColor& edge) {
    // save and restore keep the translation and rotation to this card, so the next drawing starts
    // from the plain grid again.
    painter.save();
    painter.translate(card.center());
    painter.rotate(angle);
    painter.setPen(QPen(edge, 3));
    painter.setBrush(fill);
    // Drawing centred on the origin after translating to the card's centre makes the card rotate
    // about its own middle.
    painter.drawRoundedRect(
        QRectF(-card.width() / 2, -card.height() / 2, card.width(), card.height()), 9, 9);
    painter.restore();
}

QImage drawFlashcards(int size) {
    QPainter painter;
    QImage image = tileImage(size, kViolet, painter);
    // The back card tilts 12 degrees one way in a paler violet; the front card tilts 6 degrees the
    // other way in white.
    drawCard(painter, QRectF(26, 34, 66, 50), -12, lighter(kViolet, 0.55), kViolet);
    drawCard(painter, QRectF(36, 44, 66, 50), 6, Qt::white, kViolet);
    painter.setPen(kViolet);
    painter.setFont(boldFont(30));
    painter.save();
    // 69,69 is the front card's centre (36 + 66/2, 44 + 50/2), and the same 6-degree turn keeps
    // the question mark aligned with that card.
    painter.translate(69, 69);
    painter.rotate(6);
    painter.drawText(QRectF(-33, -25, 66, 50), Qt::AlignCenter, QStringLiteral("?"));
    painter.restore();
    // The turn of a card.
    painter.setPen(QPen(kViolet, 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree: the arc starts at 200 degrees and sweeps 140,
    // running along the bottom of the ellipse.
    painter.drawArc(QRectF(40, 86, 48, 26), 200 * 16, 140 * 16);
    painter.setBrush(kViolet);
    painter.setPen(Qt::NoPen);
    // The triangle near the arc's right end turns the arc into an arrow.
    painter.drawPolygon(QPolygonF({QPointF(84, 92), QPointF(94, 96), QPointF(86, 103)}));
    painter.end();
    return image;
}

QImage drawPorts(int size) {
    QPainter painter;
    QImage image = tileImage(size, kTeal, painter);
    const QString numbers[] = {QStringLiteral("22"), QStringLiteral("53"), QStringLiteral("443")};
    painter.setFont(boldFont(17));
    for (int row = 0; row < 3; ++row) {
        // Rows are 27 units apart starting at 26, so the sockets sit at y 26, 53 and 80, each 21
        // high with 6-unit gaps between them.
        const QRectF socket(24, 26 + row * 27, 30, 21);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTeal);
        painter.drawRoundedRect(socket, 4, 4);
        painter.setBrush(Qt::white);
        // The white inset is the socket's opening, 7 units in from the left and 5 from the top.
        painter.drawRect(QRectF(socket.left() + 7, socket.top() + 5, 16, 11));
        const QRectF pill(60, 26 + row * 27, 44, 21);
        painter.setBrush(Qt::white);
        painter.setPen(QPen(kTeal, 2));
        painter.drawRoundedRect(pill, 10, 10);
        painter.setPen(kSlate);
        // Each label is drawn in slate, centred on its pill, taking one port number per row in the
        // order of `numbers`.
        painter.drawText(pill, Qt::AlignCenter, numbers[row]);
    }
    painter.end();
    return image;
}

QImage drawStudyGuide(int size) {
    QPainter painter;
    QImage image = tileImage(size, kBlue, painter);
    painter.setPen(QPen(kBlue, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    // Both pages start and end on the spine at x 64 and curve out to outer edges at 22 and 106,
    // forming an open book.
    QPainterPath left;
    left.moveTo(64, 40);
    left.cubicTo(52, 32, 36, 32, 22, 36);
    left.lineTo(22, 92);
    left.cubicTo(36, 88, 52, 88, 64, 96);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(64, 40);
    right.cubicTo(76, 32, 92, 32, 106, 36);
    right.lineTo(106, 92);
    right.cubicTo(92, 88, 76, 88, 64, 96);
    right.closeSubpath();
    painter.drawPath(left);
    painter.drawPath(right);
    painter.setPen(QPen(lighter(kBlue, 0.35), 3, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 3; ++line) {
        const double y = 50 + line * 11;
        // The lines on the two pages slope toward the spine, 11 units apart starting at y 50.
        painter.drawLine(QPointF(31, y), QPointF(55, y - 2));
        painter.drawLine(QPointF(73, y - 2), QPointF(97, y));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAmber);
    // An amber badge with "!" sits over the book's lower-right corner.
    painter.drawRoundedRect(QRectF(84, 86, 22, 22), 6, 6);
    painter.setPen(Qt::white);
    painter.setFont(boldFont(15));
    painter.drawText(QRectF(84, 86, 22, 22), Qt::AlignCenter, QStringLiteral("!"));
    painter.end();
    return image;
}

QImage drawCheatSheet(int size) {
    QPainter painter;
    QImage image = tileImage(size, kCoral, painter);
    QPainterPath page;
    // The page's top-right corner is cut from 78,18 to 96,36 to form a fold, which the triangle
    // below fills in.
    page.moveTo(34, 18);
    page.lineTo(78, 18);
    page.lineTo(96, 36);
    page.lineTo(96, 110);
    page.lineTo(34, 110);
    page.closeSubpath();
    painter.setPen(QPen(kCoral, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    painter.setBrush(lighter(kCoral, 0.6));
    painter.drawPolygon(QPolygonF({QPointF(78, 18), QPointF(78, 36), QPointF(96, 36)}));
    painter.setPen(QPen(lighter(kCoral, 0.4), 3, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 3; ++line) {
        // The first line stops at x 68 and the other two run to 86; they sit at y 44, 54 and 64.
        painter.drawLine(QPointF(44, 44 + line * 10), QPointF(line == 0 ? 68 : 86, 44 + line * 10));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCoral);
    // The "PDF" label reaches out to x 26, past the page's left edge at 34.
    painter.drawRoundedRect(QRectF(26, 78, 56, 24), 5, 5);
    painter.setPen(Qt::white);
    painter.setFont(boldFont(16));
    painter.drawText(QRectF(26, 78, 56, 24), Qt::AlignCenter, QStringLiteral("PDF"));
    painter.end();
    return image;
}

QImage drawMindMap(int size) {
    QPainter painter;
    QImage image = tileImage(size, kGreen, painter);
    const QPointF centre(64, 64);
    const QPointF leaves[] = {{28, 34}, {100, 30}, {106, 78}, {68, 108}, {22, 86}};
    const QColor colours[] = {kBlue, kAmber, kCoral, kViolet, kTeal};
    // All five lines are drawn before any circle, so the circles cover the line ends.
    for (int i = 0; i < 5; ++i) {
        painter.setPen(QPen(kGreen, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, leaves[i]);
    }
    for (int i = 0; i < 5; ++i) {
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(colours[i]);
        painter.drawEllipse(leaves[i], 10, 10);
    }
    painter.setPen(QPen(Qt::white, 4));
    painter.setBrush(kGreen);
    // The centre circle is drawn last, over the inner ends of all five lines.
    painter.drawEllipse(centre, 19, 19);
    painter.end();
    return image;
}

QImage drawBonusQuestions(int size) {
    QPainter painter;
    QImage image = tileImage(size, kAmber, painter);
    painter.setFont(boldFont(15));
    for (int step = 0; step < 3; ++step) {
        // Each bar is 16 units wider than the one before (widths 34, 50 and 66), and the bars sit
        // 25 units apart.
        const QRectF bar(26, 28 + step * 25, 34 + step * 16, 19);
        painter.setPen(Qt::NoPen);
        // The fill darkens step by step: step 0 mixes 40% white, step 1 mixes 25%, and step 2
        // takes full amber.
        painter.setBrush(step == 2 ? kAmber : lighter(kAmber, 0.4 - step * 0.15));
        painter.drawRoundedRect(bar, 6, 6);
        painter.setPen(Qt::white);
        // The step number sits in a 16-unit box at the bar's left end.
        painter.drawText(QRectF(bar.left() + 6, bar.top(), 16, bar.height()), Qt::AlignCenter,
                         QString::number(step + 1));
    }
    painter.setPen(QPen(kSlate, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(102, 30), QPointF(102, 94));
    // The downward arrow beside the bars ends at y 95, with a head spanning x 94 to 110.
    painter.drawPolyline(QPolygonF({QPointF(94, 85), QPointF(102, 95), QPointF(110, 85)}));
    painter.end();
    return image;
}

}  // namespace

std::vector<CardPicture> cardPictures() {
    // Each name is paired with a function that takes a pixel size and returns the finished, ended
    // image.
    return {
        {QStringLiteral("flashcards"), drawFlashcards},
        {QStringLiteral("ports"), drawPorts},
        {QStringLiteral("studyguide"), drawStudyGuide},
        {QStringLiteral("cheatsheet"), drawCheatSheet},
        {QStringLiteral("mindmap"), drawMindMap},
        {QStringLiteral("bonusquestions"), drawBonusQuestions},
    };
}

}  // namespace trainer::art
