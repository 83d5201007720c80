#pragma once

// A picture (an SVG drawing or a PNG image) scaled to fit the view in proportion, under a zoom
// of its own: the buttons set the zoom, the wheel zooms and dragging pans.

#include <QByteArray>
#include <QGraphicsView>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace trainer {

class PictureView : public QGraphicsView {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);
    ~PictureView() override;

    // Shows the picture; false, with the decoder's error (possibly empty), when it cannot be
    // decoded. Either way the zoom is reset.
    bool showSvg(const QByteArray& bytes, QString& error);
    bool showPng(const QByteArray& bytes, QString& error);
    void clearPicture();

    // The zoom on top of the fit; identity at first.
    const QTransform& zoom() const { return m_zoom; }
    // Each replaces the whole zoom, so any panning is dropped.
    void zoomIn();
    void zoomOut();
    void resetZoom();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void setZoom(const QTransform& zoom);
    void applyTransform();
    double largestScale() const;

    QGraphicsScene m_scene;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QTransform m_zoom;
};

}  // namespace trainer
