/*
 * Shows one quiz's exam date from its watched training parameters, keeps the countdown current
 * with a timer while visible, and writes a picked date back through the parameters' notifier. The
 * watch feeds show, which keeps the date in m_examDate and rewords everything through
 * refreshTexts; tick only renews m_now before rewording. A failed save appears as a bottom
 * message.
 */
#include "app/dashboard/exam_date_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/dashboard/exam_countdown.h"
#include "app/dashboard/exam_date_picker.h"
#include "app/shell/local_dates.h"
#include "app/shell/screen_context.h"
#include "app/widgets/bottom_message.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/push_button.h"
#include "state/quiz_parameters_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

// The picker allows days from 30 calendar days before today to 730 after.
constexpr int kDaysBack = 30;
constexpr int kDaysAhead = 730;

}  // namespace

ExamDateWidget::ExamDateWidget(ScreenContext& context, int quizId, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_quizId(quizId),
      m_now(context.clock->now()),
      m_setButton(new PushButton),
      m_dateView(new QWidget),
      m_dateLabel(new QLabel),
      m_editButton(new IconButton(Icon::Edit, 16)),
      m_countdown(new QLabel),
      m_timer(new QTimer(this)) {
    m_setButton->setObjectName("setExamDateButton");
    m_setButton->setFlat(true);
    // The icon is drawn in the palette's button text colour, so changeEvent repaints it when the
    // palette changes.
    paintCalendarIcon();
    connect(m_setButton, &QPushButton::clicked, this, &ExamDateWidget::openPicker);
    m_dateLabel->setObjectName("examDateLabel");
    m_editButton->setObjectName("editExamDateButton");
    connect(m_editButton, &IconButton::clicked, this, &ExamDateWidget::openPicker);
    m_countdown->setObjectName("examCountdown");
    m_countdown->setAlignment(Qt::AlignCenter);
    m_countdown->setStyleSheet("font-size: 12px;");

    auto* dateRow = new QHBoxLayout;
    dateRow->addStretch();
    dateRow->addWidget(m_dateLabel);
    dateRow->addWidget(m_editButton);
    dateRow->addStretch();
    auto* dateColumn = new QVBoxLayout(m_dateView);
    dateColumn->setContentsMargins(0, 0, 0, 0);
    dateColumn->addLayout(dateRow);
    dateColumn->addWidget(m_countdown);

    auto* content = new QWidget;
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->addWidget(m_setButton, 0, Qt::AlignCenter);
    contentColumn->addWidget(m_dateView);
    m_stack = new LoadingStack(content, 20);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    // The interval only sets how often the text is renewed; each tick reads the clock afresh, so a
    // late timer does not make the countdown drift.
    m_timer->setInterval(static_cast<int>(context.timings.clockTick.count()));
    connect(m_timer, &QTimer::timeout, this, &ExamDateWidget::tick);
    m_context.localisation.retranslateWith(this, [this] { refreshTexts(); });
    // The subscription is held for the widget's life; each new state of the parameters reaches
    // show.
    m_parameters = m_context.state.watch(
        quizParametersProvider(quizId),
        [this](const AsyncValue<QuizParameters>& parameters) { show(parameters); });
}

// The countdown ticks only while it can be seen: a dashboard below another page keeps still.
void ExamDateWidget::showEvent(QShowEvent* event) {
    if (!m_timer->isActive()) {
        // Ticking before starting gives the current text at once instead of after one interval.
        tick();
        m_timer->start();
    }
    QWidget::showEvent(event);
}

void ExamDateWidget::hideEvent(QHideEvent* event) {
    m_timer->stop();
    QWidget::hideEvent(event);
}

void ExamDateWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        paintCalendarIcon();
    }
    QWidget::changeEvent(event);
}

void ExamDateWidget::paintCalendarIcon() {
    m_setButton->setIcon(makeIcon(Icon::CalendarToday, palette().color(QPalette::ButtonText), 18));
}

void ExamDateWidget::show(const AsyncValue<QuizParameters>& parameters) {
    // Loaded parameters store the date and reword the texts; a failed load shows the load-error
    // text in the stack.
    showState(*m_stack, parameters, m_context.localisation.tr("dashboard.examDateLoadError"),
              [this](const QuizParameters& value) {
                  m_examDate = value.examDate;
                  refreshTexts();
              });
}

void ExamDateWidget::tick() {
    m_now = m_context.clock->now();
    refreshTexts();
}

void ExamDateWidget::refreshTexts() {
    const Localisation& texts = m_context.localisation;
    m_setButton->setText(texts.tr("dashboard.setExamDate"));
    m_editButton->setLabel(texts.tr("dashboard.editExamDate"));
    // Exactly one of the set button and the date view is visible.
    m_setButton->setVisible(!m_examDate);
    m_dateView->setVisible(m_examDate.has_value());
    if (m_examDate) {
        m_dateLabel->setText(
            texts.tr("dashboard.examDate", formatLocalTime(*m_examDate, "dd.MM.yyyy")));
        // Uses m_now from the last tick, not a fresh clock reading.
        m_countdown->setText(texts.tr("dashboard.timeUntilExam",
                                      texts.translate(formatTimeUntilExam(*m_examDate, m_now))));
    }
}

void ExamDateWidget::openPicker() {
    // The range is computed from a fresh clock reading, not from m_now.
    const LocalDateTime now = m_context.clock->now();
    const QDate first = toQDate(addCalendarDays(now, -kDaysBack));
    const QDate last = toQDate(addCalendarDays(now, kDaysAhead));
    const QDate initial = toQDate(m_examDate.value_or(now));
    const Localisation& texts = m_context.localisation;
    ExamDatePicker::ask(this, initial, first, last,
                        {texts.tr("dashboard.examDatePicker.title"), texts.tr("common.cancel"),
                         texts.tr("common.ok")},
                        [this](std::optional<QDate> day) {
                            // Cancelling clears the date: it is the only way to remove it.
                            store(day ? std::optional(startOfDay(*day)) : std::nullopt);
                        });
}

void ExamDateWidget::store(std::optional<LocalDateTime> examDate) {
    // Without a notifier nothing is saved and no message appears.
    auto* notifier = m_context.state.notifier(quizParametersProvider(m_quizId));
    if (notifier == nullptr) {
        return;
    }
    // The widget does not change m_examDate here; the shown date changes only when the watch
    // delivers new parameters. QPointer keeps a late callback from using a destroyed widget, and a
    // successful save shows no message.
    notifier->setExamDate(examDate, [widget = QPointer(this)](bool saved) {
        if (!saved && widget) {
            BottomMessageQueue::show(
                widget, widget->m_context.localisation.tr("dashboard.examDateSaveFailed"));
        }
    });
}

}  // namespace trainer
