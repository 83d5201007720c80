#pragma once

// A glossary card that turns about its vertical axis, with a slight perspective: the term on the
// front, the definition on the back. A turn takes 300 ms, easing in and out, and carries the
// angle from 0 to pi; from pi/2 on the back shows, drawn so that it never reads mirrored.

#include <QRectF>
#include <QString>
#include <QTransform>
#include <QWidget>

class QVariantAnimation;

namespace trainer {

// The card's box turned by the angle about its vertical axis, in perspective, and made as much
// smaller as the nearer edge would otherwise outgrow the box: the card stays whole all through
// the turn.
QTransform cardTurn(const QRectF& box, double angle);

class FlipCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFlipMilliseconds = 300;

    explicit FlipCard(QWidget* parent = nullptr);

    void setCard(const QString& front, const QString& back);
    // Turns to the back when the card rests on its front, else back to the front.
    void flip();
    // Starts turning to the front when the back is shown.
    void turnToFront();

    bool isFlipped() const { return m_flipped; }
    double angle() const;
    bool showsBack() const;
    QString shownText() const;
    const QVariantAnimation& animation() const { return *m_animation; }
    // The turn itself, for a test that steps it through its own time.
    QVariantAnimation& animation() { return *m_animation; }

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QSize sizeHint() const override;

private:
    void run(bool forward);
    void updateAccessibleName();

    QString m_front;
    QString m_back;
    bool m_flipped = false;
    QVariantAnimation* m_animation;
};

}  // namespace trainer
