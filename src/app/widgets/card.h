#pragma once

// The rounded cards that pages are made of. A Card only holds its content; a TappableCard is a
// button as a whole: it takes the focus, reacts to a click, Enter or Space, and shows a small
// forward arrow in its top right corner.

#include <QFrame>

#include "app/widgets/push_button.h"

class QVBoxLayout;

namespace trainer {

class Card : public QFrame {
    Q_OBJECT
public:
    explicit Card(QWidget* parent = nullptr);
    // The card's column, with 16 pixels of inner space.
    QVBoxLayout* column() const { return m_column; }

private:
    QVBoxLayout* m_column;
};

class TappableCard : public PushButton {
    Q_OBJECT
public:
    // showsArrow: the forward arrow that tells the card opens a page.
    explicit TappableCard(bool showsArrow = true, QWidget* parent = nullptr);
    QVBoxLayout* column() const { return m_column; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QVBoxLayout* m_column;
    QWidget* m_arrow;
};

}  // namespace trainer
