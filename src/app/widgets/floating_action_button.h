#pragma once

// The round button of a page's main action, in the primary colour, floating over the bottom right
// corner of the page and staying there when the page is resized. It is an icon button: its label
// is its tooltip and its accessible name, and Space, Enter and Return press it.

#include "app/widgets/icon_button.h"

namespace trainer {

class FloatingActionButton : public IconButton {
    Q_OBJECT
public:
    static constexpr int kSize = 56;
    static constexpr int kMargin = 16;
    // The height of the band at the bottom of a page that holds the button and nothing else.
    static constexpr int kBandHeight = kSize + 2 * kMargin;

    FloatingActionButton(Icon icon, QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();
    void paint();
};

}  // namespace trainer
