/*
 * Builds the time-limit row from four step buttons around a centred minutes label. Each button
 * adds its signed step through setMinutes, which clamps at zero and then refreshes both the label
 * and the enabled state of the two minus buttons. refresh is also tied to every change of
 * language.
 */
#include "authoring/time_limit_input.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

#include "shell/localisation.h"

namespace trainer {

// stepButton runs from the member initialisers and reads m_localisation and m_onChanged, so those
// two must be declared before the two minus buttons. The two plus buttons are made in the body and
// are held only by the layout.
TimeLimitInput::TimeLimitInput(const Localisation& localisation, std::function<void(int)> onChanged,
                               QWidget* parent)
    : QWidget(parent),
      m_localisation(localisation),
      m_onChanged(std::move(onChanged)),
      m_minusOne(stepButton(-1, "minusOneMinute")),
      m_minusTen(stepButton(-10, "minusTenMinutes")),
      m_value(new QLabel) {
    setObjectName("timeLimitInput");
    m_value->setObjectName("timeLimitValue");
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setMinimumWidth(72);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The buttons share the width that the minutes leave, however narrow the page.
    row->addWidget(m_minusOne, 1);
    row->addWidget(m_minusTen, 1);
    // The stretch factors 1, 1, 2, 1, 1 give the minutes label twice the share of any single
    // button.
    row->addWidget(m_value, 2);
    row->addWidget(stepButton(10, "plusTenMinutes"), 1);
    row->addWidget(stepButton(1, "plusOneMinute"), 1);
    localisation.retranslateWith(this, [this] { refresh(); });
}

// The buttons show the step as a signed number; their names say it in words.
QPushButton* TimeLimitInput::stepButton(int step, const char* name) {
    // QString::number(-10) gives "-10", whose hyphen is swapped for the Unicode minus sign. A
    // positive step such as 10 becomes "+10".
    auto* button = new QPushButton(step < 0 ? QString::number(step).replace('-', u'\u2212')
                                            : "+" + QString::number(step));
    button->setObjectName(name);
    button->setMinimumWidth(0);
    // An ignored horizontal policy with a minimum width of zero lets the layout squeeze the
    // buttons below their text width.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_localisation.retranslateWith(button, [this, button, step] {
        // The sign picks the key and the count is the absolute step. For example, -10 asks for the
        // plural of "editQuiz.lessMinutes" with 10.
        const QString label = m_localisation.trPlural(
            step < 0 ? "editQuiz.lessMinutes" : "editQuiz.moreMinutes", std::abs(step));
        button->setToolTip(label);
        button->setAccessibleName(label);
    });
    connect(button, &QPushButton::clicked, this, [this, step] {
        setMinutes(m_minutes + step);
        // onChanged runs after setMinutes, so it receives the clamped value.
        m_onChanged(m_minutes);
    });
    return button;
}

void TimeLimitInput::setMinutes(int minutes) {
    m_minutes = std::max(minutes, 0);
    refresh();
}

QString TimeLimitInput::valueText() const {
    return m_value->text();
}

void TimeLimitInput::refresh() {
    // A button is enabled only when its step keeps the minutes at zero or above. At 9 minutes,
    // minus ten is disabled and minus one is not.
    m_minusOne->setEnabled(m_minutes >= 1);
    m_minusTen->setEnabled(m_minutes >= 10);
    m_value->setText(m_minutes == 0 ? m_localisation.tr("editQuiz.noTimeLimit")
                                    : m_localisation.tr("editQuiz.minutesValue", m_minutes));
}

}  // namespace trainer
