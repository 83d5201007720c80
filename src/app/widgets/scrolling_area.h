#pragma once

// A frameless area that scrolls its content. Where the content holds controls, they carry the
// keyboard: the area takes no Tab stop and brings the control that takes the focus into view.
// Where it holds none, the area takes the Tab stop itself, so that the keys that scroll reach it,
// and a ring in the primary colour shows that it holds the focus.

#include <QPointer>
#include <QScrollArea>

namespace trainer {

class ScrollingArea : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollingArea(QWidget* parent = nullptr);
    ~ScrollingArea() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void watchContent();
    void followContentSoon();
    void followContent();
    void bringIntoView(QWidget* focused);

    QWidget* m_ring;
    // Focus changes anywhere in the program; cut before the area's children go, whose focus
    // leaves them as they are deleted.
    QMetaObject::Connection m_focusWatch;
    // The content whose changes the area follows; setWidget deletes the one before.
    QPointer<QWidget> m_watched;
    bool m_followPending = false;
};

}  // namespace trainer
