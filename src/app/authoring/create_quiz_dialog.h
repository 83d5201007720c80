#pragma once

// The dialog that names a new quiz: one field, which must not be blank, and the buttons to cancel
// and to create. It only asks; the page that opened it creates the quiz and closes it.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace trainer {

class Localisation;

class CreateQuizDialog : public QDialog {
    Q_OBJECT
public:
    // onCreate gets the name exactly as typed once it is not blank.
    CreateQuizDialog(const Localisation& localisation, std::function<void(const QString&)> onCreate,
                     QWidget* parent);

    // While the quiz is being created the create button cannot be pressed again.
    void setBusy(bool busy);

    QLineEdit* nameField() const { return m_name; }
    QPushButton* createButton() const { return m_create; }

private:
    void create();

    std::function<void(const QString&)> m_onCreate;
    QLineEdit* m_name;
    QLabel* m_error;
    QPushButton* m_create;
};

}  // namespace trainer
