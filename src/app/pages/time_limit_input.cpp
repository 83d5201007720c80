/*
 * Lays out a title, a description and a row of four step buttons around a centred value label. A
 * button never changes the value itself: it passes m_minutes plus its step to onChanged, and the
 * shown value changes only when the owner calls setMinutes. setMinutes also disables the decrease
 * buttons whose step would go below 0. retranslate renews every text and then applies the current
 * minutes again.
 */
#include "pages/time_limit_input.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/localisation.h"
#include "widgets/icon_button.h"

namespace trainer {
namespace {

struct Step {
    int minutes;
    Icon icon;
    const char* name;
    const char* labelKey;
};

// The order here is the order of m_buttons: setMinutes relies on index 0 being -10 and index 1
// being -1.
const std::array<Step, 4> kSteps{{
    {-10, Icon::RemoveCircleOutline, "minusTenButton", "trainingSettings.decreaseTenMinutes"},
    {-1, Icon::Remove, "minusOneButton", "trainingSettings.decreaseOneMinute"},
    {1, Icon::Add, "plusOneButton", "trainingSettings.increaseOneMinute"},
    {10, Icon::AddCircleOutline, "plusTenButton", "trainingSettings.increaseTenMinutes"},
}};

}  // namespace

TimeLimitInput::TimeLimitInput(const Localisation& texts, std::function<void(int)> onChanged,
                               QWidget* parent)
    : QWidget(parent),
      m_texts(texts),
      m_onChanged(std::move(onChanged)),
      m_title(new QLabel),
      m_description(new QLabel),
      m_value(new QLabel) {
    setObjectName("timeLimitInput");
    m_title->setObjectName("timeLimitTitle");
    m_title->setStyleSheet("font-weight: 600;");
    m_description->setObjectName("timeLimitDescription");
    m_description->setWordWrap(true);
    m_description->setStyleSheet("font-size: 12px;");
    m_value->setObjectName("timeLimitValue");
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setStyleSheet("font-weight: 700;");

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_title);
    column->addWidget(m_description);
    auto* row = new QHBoxLayout;
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        auto* button = new IconButton(kSteps[i].icon);
        button->setObjectName(kSteps[i].name);
        connect(button, &IconButton::clicked, this,
                [this, step = kSteps[i].minutes] { m_onChanged(m_minutes + step); });
        m_buttons[i] = button;
        // Putting the value label in before the third button places it between the two decrease
        // and the two increase buttons.
        if (i == 2) {
            row->addWidget(m_value, 1);
        }
        row->addWidget(button);
    }
    column->addLayout(row);
    // Set up last, when every label and button exists, because retranslate touches all of them.
    texts.retranslateWith(this, [this] { retranslate(); });
}

void TimeLimitInput::setMinutes(int minutes) {
    m_minutes = minutes;
    // Never below 0: 0 means no limit.
    m_buttons[0]->setEnabled(minutes >= 10);
    m_buttons[1]->setEnabled(minutes >= 1);
    m_value->setText(minutes != 0 ? m_texts.tr("trainingSettings.minutesValue", minutes)
                                  : m_texts.tr("trainingSettings.noTimeLimit"));
    // The accessible name copies the visible text, so it also switches to the no-limit wording at
    // 0.
    m_value->setAccessibleName(m_value->text());
}

void TimeLimitInput::retranslate() {
    m_title->setText(m_texts.tr("trainingSettings.timeLimit"));
    m_description->setText(m_texts.tr("trainingSettings.timeLimitDescription"));
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        m_buttons[i]->setLabel(m_texts.tr(kSteps[i].labelKey));
    }
    setMinutes(m_minutes);
}

}  // namespace trainer
