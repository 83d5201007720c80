#pragma once

// One ring of the quick statistics: a 60 x 60 gauge with a stroke of 8, filled to the share in
// its colour over a track of the same colour at 20 % opacity, the whole percent in its centre.

#include <QColor>
#include <QWidget>

namespace trainer {

class Localisation;

class ProgressRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 60;
    static constexpr int kStroke = 8;

    ProgressRing(QColor color, const Localisation& texts, QWidget* parent = nullptr);

    // A share from 0 to 1; anything else is clamped, and no number counts as 0.
    void setShare(double share);
    // The share x 100 rounded to the nearest integer.
    int percent() const { return m_percent; }
    // The percent as the interface language writes it.
    QString percentText() const;

    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    const Localisation& m_texts;
    int m_percent = 0;
};

}  // namespace trainer
