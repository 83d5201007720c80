#pragma once

// The round button of a page's main action, in the primary colour, floating over the bottom right
// corner of the page and staying there when the page is resized. It shows only a glyph, so its
// label is its tooltip and its accessible name.

#include <QToolButton>

#include "app/widgets/icons.h"

namespace trainer {

class FloatingActionButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr int kSize = 56;
    static constexpr int kMargin = 16;

    FloatingActionButton(Icon icon, QWidget* page);

    void setLabel(const QString& label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();
    void paint();

    Icon m_icon;
};

}  // namespace trainer
