#pragma once

// The date picker of the exam date: a calendar limited to the selectable days, opening on a day
// inside them. Its answer, a day or none when cancelled, reaches the caller only while the widget
// that asked still exists.

#include <QDate>
#include <QDialog>
#include <functional>
#include <optional>

class QCalendarWidget;
class QPushButton;

namespace trainer {

class ExamDatePicker : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        QString title;
        QString cancel;
        QString confirm;
    };
    using Answer = std::function<void(std::optional<QDate> day)>;

    ExamDatePicker(QDate initial, QDate first, QDate last, const Texts& texts, QWidget* parent);

    // Opens the picker over the asker's window; it deletes itself once closed.
    static ExamDatePicker* ask(QWidget* asker, QDate initial, QDate first, QDate last,
                               const Texts& texts, Answer answer);

    QCalendarWidget* calendar() const { return m_calendar; }
    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QCalendarWidget* m_calendar;
    QPushButton* m_confirm;
    QPushButton* m_cancel;
};

}  // namespace trainer
