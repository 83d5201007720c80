#pragma once

// The bonus-questions page: it holds the place of questions that are not part of the program yet
// and shows only a placeholder text.

#include "app/shell/screen.h"

class QLabel;

namespace trainer {

// A centred text in the large title style, for the middle of a page.
QLabel* centredTitle(const char* objectName);

class OrderQuizScreen : public Screen {
    Q_OBJECT
public:
    explicit OrderQuizScreen(ScreenContext& context, QWidget* parent = nullptr);
};

}  // namespace trainer
