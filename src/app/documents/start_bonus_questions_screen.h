#pragma once

// The start page of a quiz's bonus questions: a title, a description and a button that opens the
// bonus-questions page. It reads and writes nothing.

#include "app/shell/screen.h"
#include "domain/content/quiz.h"

class QLabel;
class QPushButton;

namespace trainer {

class StartOrderQuizScreen : public Screen {
    Q_OBJECT
public:
    StartOrderQuizScreen(ScreenContext& context, Quiz quiz, QWidget* parent = nullptr);

private:
    Quiz m_quiz;
};

}  // namespace trainer
