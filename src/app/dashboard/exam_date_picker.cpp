/*
 * Builds a calendar dialog with cancel and confirm buttons, and through ask turns its closing into
 * an optional day handed to a callback.
 */
#include "app/dashboard/exam_date_picker.h"
#include "app/widgets/push_button.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace trainer {

ExamDatePicker::ExamDatePicker(QDate initial, QDate first, QDate last, const Texts& texts,
                               QWidget* parent)
    : QDialog(parent),
      m_calendar(new QCalendarWidget),
      m_confirm(new PushButton(texts.confirm)),
      m_cancel(new PushButton(texts.cancel)) {
    setObjectName("examDatePicker");
    setWindowTitle(texts.title);
    setAccessibleName(texts.title);
    m_calendar->setObjectName("examDateCalendar");
    m_calendar->setDateRange(first, last);
    // A stored day outside the range would leave the calendar on a day it refuses.
    m_calendar->setSelectedDate(std::clamp(initial, first, last));
    m_confirm->setObjectName("confirmButton");
    m_cancel->setObjectName("cancelButton");

    auto* buttons = new QDialogButtonBox;
    // The roles decide which box signal each button emits; those signals are wired to accept and
    // reject below.
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    buttons->addButton(m_confirm, QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a day in the calendar, for example by double-clicking it, confirms at once, just
    // as the confirm button does.
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addWidget(buttons);
}

ExamDatePicker* ExamDatePicker::ask(QWidget* asker, QDate initial, QDate first, QDate last,
                                    const Texts& texts, Answer answer) {
    // Parented to the asker's window rather than the asker itself, so the dialog sits over the
    // whole window.
    auto* picker = new ExamDatePicker(initial, first, last, texts, asker->window());
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // With asker as the connection's context, the answer is never called once the asker is
    // destroyed. Any result other than Accepted, closing the window included, gives no day.
    connect(picker, &QDialog::finished, asker, [picker, answer = std::move(answer)](int result) {
        answer(result == QDialog::Accepted ? std::optional(picker->calendar()->selectedDate())
                                           : std::nullopt);
    });
    // open() shows the dialog window-modal and returns at once, so the answer arrives later
    // through finished.
    picker->open();
    return picker;
}

}  // namespace trainer
