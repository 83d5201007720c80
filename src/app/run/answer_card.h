#pragma once

// One answer of the question shown on the quiz screen, as a card that is pressed to select or
// deselect it. Its text is its accessible name, and whether it is selected its checked state: a
// screen reader's Toggle chooses the answer as a click does.

#include <QString>

#include "app/run/answer_look.h"
#include "app/widgets/card.h"
#include "domain/content/answer.h"

class QLabel;

namespace trainer {

class AnswerCard : public TappableCard {
    Q_OBJECT
public:
    explicit AnswerCard(Answer answer, QWidget* parent = nullptr);

    const Answer& answer() const { return m_answer; }
    AnswerLook look() const { return m_look; }
    qreal fontSize() const { return m_fontSize; }
    bool takesPresses() const { return !m_submitted; }
    QString text() const;

    // A submitted question's cards lie flat and take no press or focus.
    void showState(AnswerLook look, bool selected, bool submitted, qreal fontSize);

protected:
    void changeEvent(QEvent* event) override;
    // The choice, not the press, sets the checked state (through showState).
    void nextCheckState() override {}

private:
    void paint();
    void followToggle(bool checked);

    Answer m_answer;
    QLabel* m_text;
    AnswerLook m_look = AnswerLook::plain;
    bool m_selected = false;
    bool m_submitted = false;
    qreal m_fontSize = 24;
};

}  // namespace trainer
