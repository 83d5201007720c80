#pragma once

// The first screen: the edition's picture and welcome text with a spinner. After a short delay
// it replaces itself with the fixed quiz's dashboard, or in an edition of several quizzes with
// the quiz selection.

#include "app/shell/screen.h"

class QLabel;

namespace trainer {

class FixedQuizHandOver;

class WelcomeScreen : public Screen {
    Q_OBJECT
public:
    explicit WelcomeScreen(ScreenContext& context, QWidget* parent = nullptr);

    FixedQuizHandOver* handOver() const { return m_handOver; }

private:
    QWidget* picture() const;
    void moveOn();

    QLabel* m_welcome;
    FixedQuizHandOver* m_handOver;
};

}  // namespace trainer
