#pragma once

// The exam-date countdown of a quiz: a button to set the date of the real exam, or the date with
// an edit button and the time left until it, refreshed every second while it is shown. The date
// is kept with the quiz's training parameters.

#include <QWidget>

#include "app/shell/localisation.h"
#include "domain/support/local_date_time.h"
#include "domain/training/quiz_parameters.h"
#include "state/subscription.h"

class QLabel;
class QPushButton;
class QTimer;

namespace trainer {

class IconButton;
class LoadingStack;
struct ScreenContext;
template <class T>
class AsyncValue;

class ExamDateWidget : public QWidget {
    Q_OBJECT
public:
    ExamDateWidget(ScreenContext& context, int quizId, QWidget* parent = nullptr);

    int quizId() const { return m_quizId; }
    // Opens the date picker on the exam date, or on today when none is set.
    void openPicker();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show(const AsyncValue<QuizParameters>& parameters);
    void tick();
    void refreshTexts();
    void store(std::optional<LocalDateTime> examDate);
    void paintCalendarIcon();

    ScreenContext& m_context;
    int m_quizId;
    LocalDateTime m_now;
    std::optional<LocalDateTime> m_examDate;
    LoadingStack* m_stack;
    QPushButton* m_setButton;
    QWidget* m_dateView;
    QLabel* m_dateLabel;
    IconButton* m_editButton;
    QLabel* m_countdown;
    QTimer* m_timer;
    Subscription m_parameters;
};

}  // namespace trainer
