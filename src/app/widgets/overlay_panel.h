#pragma once

// A panel that slides over a page from one side while the page behind it is dimmed. Escape or a
// click beside the panel closes it; it follows the page's size while it is open. Closed, it gives
// the focus back to the control that held it when the panel opened.

#include <QPointer>
#include <QWidget>

namespace trainer {

class OverlayPanel : public QWidget {
    Q_OBJECT
public:
    enum class Side { left, right };

    // Covers the page, which owns it; hidden until opened. The panel is at most `width` wide.
    OverlayPanel(QWidget* page, Side side, int width);

    void close();
    bool isOpen() const { return isVisible(); }

protected:
    // Where the derived menu puts its content.
    QWidget* panel() const { return m_panel; }
    // Places the panel over the page, shows it on top and takes the focus.
    void showPanel();

    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    Side m_side;
    int m_width;
    QWidget* m_panel;
    QPointer<QWidget> m_opener;
};

}  // namespace trainer
