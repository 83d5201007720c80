#pragma once

// The exam's number of questions typed in: a whole number from 1 up to the quiz's number of
// questions closes the dialog with it; any other text keeps the dialog open and says why.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;

namespace trainer {

class Localisation;

class QuestionCountDialog : public QDialog {
    Q_OBJECT
public:
    QuestionCountDialog(const Localisation& localisation, int questionsInQuiz,
                        std::function<void(int)> onChosen, QWidget* parent);

    QLineEdit* field() const { return m_field; }
    // What the field holds, taken when it is a number in range.
    void submit();

private:
    const Localisation& m_localisation;
    int m_questionsInQuiz;
    std::function<void(int)> m_onChosen;
    QLineEdit* m_field;
    QLabel* m_error;
};

}  // namespace trainer
