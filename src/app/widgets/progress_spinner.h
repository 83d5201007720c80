#pragma once

// A circular progress spinner: a turning arc in the theme's primary colour.

#include <QWidget>

class QTimer;

namespace trainer {

class ProgressSpinner : public QWidget {
    Q_OBJECT
public:
    explicit ProgressSpinner(int diameter = 36, int strokeWidth = 4, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_strokeWidth;
    int m_angle = 0;
    QTimer* m_timer;
};

}  // namespace trainer
