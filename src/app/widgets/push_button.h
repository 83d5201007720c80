#pragma once

// The app's push button, for text buttons and every button drawn as a card: Enter and Return
// press it as Space does, wherever it stands. Qt's own takes them only inside a dialog. A flat
// one shows its focus as a ring in the primary colour.

#include <QPushButton>

namespace trainer {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& text = {}, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace trainer
