#pragma once

// A number of whole minutes, 0 for none, between buttons that add or take off a fixed step. A
// button that takes off is active only while that many minutes are left, so the value never
// goes below 0; there is no upper bound.

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/widgets/icons.h"

class QAbstractButton;
class QLabel;

namespace trainer {

class Localisation;

class MinuteStepper : public QWidget {
    Q_OBJECT
public:
    struct Step {
        int minutes;  // negative: takes off
        const char* objectName;
        const char* labelKey;  // its tooltip and accessible name, counted by the step's size
        std::optional<Icon> icon = std::nullopt;  // none: the button shows the signed step
    };
    struct Texts {
        const char* valueKey;    // the minutes, as its one argument
        const char* noLimitKey;  // shown at 0
    };

    // The buttons of `before` stand left of the value, those of `after` right of it, in order.
    // onChanged gets the new minutes after every press.
    MinuteStepper(const Localisation& localisation, std::vector<Step> before,
                  std::vector<Step> after, Texts texts, std::function<void(int)> onChanged,
                  QWidget* parent = nullptr);

    void setMinutes(int minutes);
    int minutes() const { return m_minutes; }
    QString valueText() const;

private:
    QAbstractButton* stepButton(const Step& step);
    void refresh();

    const Localisation& m_localisation;
    Texts m_texts;
    std::function<void(int)> m_onChanged;
    int m_minutes = 0;
    QLabel* m_value;
    std::vector<std::pair<QAbstractButton*, int>> m_buttons;
};

}  // namespace trainer
