/*
 * Shows one picture in a scene owned by the view. showSvg and showPng each clear the old picture,
 * add a single item, make the scene rect its bounds and reset the zoom. The transform on screen is
 * the fit of the scene rect into the viewport times m_zoom, and applyTransform computes it again
 * on every zoom change and resize, so a zoom is always relative to the fitted size. The buttons
 * replace m_zoom and recentre the picture; the wheel replaces it without recentring.
 */
#include "app/documents/picture_view.h"

#include <QBuffer>
#include <QGraphicsPixmapItem>
#include <QGraphicsSvgItem>
#include <QImageReader>
#include <QSvgRenderer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace trainer {
namespace {

// Zooming in and out are not inverses: 1.0 becomes 1.2 after zoomIn, then 0.96 after zoomOut.
constexpr double kZoomStep = 1.2;
constexpr double kZoomOutStep = 0.8;
constexpr double kSmallestZoom = 0.2;
constexpr double kLargestZoom = 12.0;

}  // namespace

PictureView::PictureView(QWidget* parent) : QGraphicsView(parent) {
    setObjectName("pictureView");
    setScene(&m_scene);
    setFrameShape(QFrame::NoFrame);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setAlignment(Qt::AlignCenter);
    setStyleSheet("background: transparent;");
}

PictureView::~PictureView() {
    // The drawing's item uses the renderer: it goes first.
    m_scene.clear();
}

bool PictureView::showSvg(const QByteArray& bytes, QString& error) {
    clearPicture();
    auto renderer = std::make_unique<QSvgRenderer>(bytes);
    if (!renderer->isValid()) {
        // The renderer gives no reason, so the caller gets an empty error.
        error.clear();
        return false;
    }
    auto* item = new QGraphicsSvgItem;
    // The item holds only a pointer to the renderer, while m_renderer owns it. For that reason the
    // scene is cleared before the renderer is released, both here and in the destructor.
    item->setSharedRenderer(renderer.get());
    m_renderer = std::move(renderer);
    m_scene.addItem(item);
    m_scene.setSceneRect(item->boundingRect());
    resetZoom();
    return true;
}

bool PictureView::showPng(const QByteArray& bytes, QString& error) {
    clearPicture();
    QBuffer buffer;
    buffer.setData(bytes);
    // The format is forced, so the bytes are read only as PNG.
    QImageReader reader(&buffer, "PNG");
    const QImage image = reader.read();
    if (image.isNull()) {
        error = reader.errorString();
        return false;
    }
    auto* item = m_scene.addPixmap(QPixmap::fromImage(image));
    item->setTransformationMode(Qt::SmoothTransformation);
    m_scene.setSceneRect(item->boundingRect());
    resetZoom();
    return true;
}

void PictureView::clearPicture() {
    m_scene.clear();
    m_renderer.reset();
    m_zoom = QTransform();
}

void PictureView::zoomIn() {
    const double scale = std::min(largestScale() * kZoomStep, kLargestZoom);
    setZoom(QTransform::fromScale(scale, scale));
}

void PictureView::zoomOut() {
    const double scale = std::max(largestScale() * kZoomOutStep, kSmallestZoom);
    setZoom(QTransform::fromScale(scale, scale));
}

void PictureView::resetZoom() {
    setZoom(QTransform());
}

void PictureView::setZoom(const QTransform& zoom) {
    m_zoom = zoom;
    applyTransform();
    centerOn(m_scene.sceneRect().center());
}

// The largest scale factor on any axis of the zoom.
double PictureView::largestScale() const {
    // For a uniform zoom both hypotenuses equal the factor: fromScale(1.5, 1.5) gives 1.5.
    return std::max(std::hypot(m_zoom.m11(), m_zoom.m12()), std::hypot(m_zoom.m21(), m_zoom.m22()));
}

// The fit that shows the whole picture, then the zoom.
void PictureView::applyTransform() {
    const QRectF picture = m_scene.sceneRect();
    // A viewport that is not laid out yet has no size. Then only the zoom is set, and resizeEvent
    // adds the fit later.
    if (picture.isEmpty() || viewport()->width() <= 0 || viewport()->height() <= 0) {
        setTransform(m_zoom);
        return;
    }
    // For a viewport of 800 by 600 and a picture of 1600 by 400 this gives min(0.5, 1.5) = 0.5, so
    // the width fits; a zoom of 2 then shows the picture at scale 1.0.
    const double fit =
        std::min(viewport()->width() / picture.width(), viewport()->height() / picture.height());
    setTransform(QTransform::fromScale(fit, fit) * m_zoom);
}

void PictureView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    applyTransform();
}

void PictureView::wheelEvent(QWheelEvent* event) {
    // Fractional steps let fine-grained wheels zoom smoothly. A horizontal-only scroll has y 0 and
    // goes to the base class to scroll.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const double scale =
        std::clamp(largestScale() * std::pow(1.1, steps), kSmallestZoom, kLargestZoom);
    m_zoom = QTransform::fromScale(scale, scale);
    applyTransform();
    event->accept();
}

}  // namespace trainer
