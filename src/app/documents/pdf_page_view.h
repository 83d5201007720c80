#pragma once

// A PDF shown one whole page at a time, fitted into the view: the wheel and the page keys move
// on to the next or the previous page, so pages snap one by one. Ctrl and the wheel zoom; a
// zoomed page scrolls within itself and turns at its ends.

#include <QPdfView>

namespace trainer {

class PdfPageView : public QPdfView {
    Q_OBJECT
public:
    explicit PdfPageView(QWidget* parent = nullptr);

    int currentPage() const;
    // Shows the page whole from its top; nothing outside the document.
    void turnTo(int page);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void zoomBy(int wheelSteps);
    // Moves one page down (1) or up (-1) unless a zoomed page still has room that way.
    void step(int direction);

    int m_wheelRest = 0;  // of a wheel that turns less than one notch at a time
};

}  // namespace trainer
