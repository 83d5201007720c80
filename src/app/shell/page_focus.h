#pragma once

// Where the focus goes when the router shows a page, so that it always stands on a control of the
// page shown: on the control the page was given (the one that opened the page above it, or the
// one it chose itself), else on the one of that name in a fresh copy of the page, else on its
// first control. A given control that cannot take the focus yet (hidden while the page loads)
// takes it as soon as it shows, unless the learner has moved the focus meanwhile.

#include <QPointer>
#include <QString>

class QWidget;

namespace trainer {

// What a page keeps of its focus while another page covers it.
struct PageFocus {
    QPointer<QWidget> control{};
    // The control's object name, by which a fresh copy of the page finds its twin.
    QString name{};

    // The control of the page that holds the window's focus now; none outside the page.
    static PageFocus heldIn(QWidget* page);
};

void placeFocus(QWidget* page, const PageFocus& given);

}  // namespace trainer
