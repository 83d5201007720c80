/*
 * A row of step buttons around a centred minutes label. Each press adds its step, clamps the
 * result at 0 in setMinutes and only then reports the new value. refresh runs after every change
 * and on retranslation: it enables each tracked button by its step and rewrites the label. Buttons
 * are kept with their step in m_buttons for that.
 */
#include "app/widgets/minute_stepper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

#include "app/shell/localisation.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/push_button.h"

namespace trainer {

MinuteStepper::MinuteStepper(const Localisation& localisation, std::vector<Step> before,
                             std::vector<Step> after, Texts texts,
                             std::function<void(int)> onChanged, QWidget* parent)
    : QWidget(parent),
      m_localisation(localisation),
      m_texts(texts),
      m_onChanged(std::move(onChanged)),
      m_value(new QLabel) {
    setObjectName("timeLimitInput");
    m_value->setObjectName("timeLimitValue");
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setMinimumWidth(72);
    m_value->setStyleSheet("font-weight: 700;");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (const Step& step : before) {
        // Steps get stretch 1 and the value label 2, so the label takes twice a button's share of
        // the row.
        row->addWidget(stepButton(step), 1);
    }
    row->addWidget(m_value, 2);
    for (const Step& step : after) {
        row->addWidget(stepButton(step), 1);
    }
    localisation.retranslateWith(this, [this] { refresh(); });
}

QAbstractButton* MinuteStepper::stepButton(const Step& step) {
    QAbstractButton* button = nullptr;
    if (step.icon) {
        button = new IconButton(*step.icon);
    } else {
        auto* text =
            new PushButton(step.minutes < 0 ? QString::number(step.minutes).replace('-', u'\u2212')
                                            : "+" + QString::number(step.minutes));
        // The buttons share the width the minutes leave, however narrow the page.
        text->setMinimumWidth(0);
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button = text;
    }
    button->setObjectName(step.objectName);
    m_localisation.retranslateWith(button, [this, button, step] {
        // The plural counts the step's size, so a −5 and a +5 button both use the count 5.
        const QString label = m_localisation.trPlural(step.labelKey, std::abs(step.minutes));
        button->setToolTip(label);
        button->setAccessibleName(label);
    });
    connect(button, &QAbstractButton::clicked, this, [this, step] {
        // The value is clamped before onChanged sees it, so the callback never gets a negative
        // number.
        setMinutes(m_minutes + step.minutes);
        m_onChanged(m_minutes);
    });
    m_buttons.emplace_back(button, step.minutes);
    return button;
}

void MinuteStepper::setMinutes(int minutes) {
    // Any negative input becomes 0, the value shown with the no-limit text.
    m_minutes = std::max(minutes, 0);
    refresh();
}

QString MinuteStepper::valueText() const {
    return m_value->text();
}

void MinuteStepper::refresh() {
    for (const auto& [button, minutes] : m_buttons) {
        // A take-off step stays enabled only while at least its size is left, e.g. at 3 minutes a
        // −5 button is disabled and a −2 one is not; add steps are always enabled.
        button->setEnabled(minutes > 0 || m_minutes >= -minutes);
    }
    m_value->setText(m_minutes == 0 ? m_localisation.tr(m_texts.noLimitKey)
                                    : m_localisation.tr(m_texts.valueKey, m_minutes));
    m_value->setAccessibleName(m_value->text());
}

}  // namespace trainer
