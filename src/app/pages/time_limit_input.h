#pragma once

// The time limit of a training run in whole minutes, 0 for none: the value in the middle, two
// buttons that take off 10 or 1 minute (never below 0) and two that add 1 or 10.

#include <QWidget>
#include <array>
#include <functional>

class QLabel;

namespace trainer {

class IconButton;
class Localisation;

class TimeLimitInput : public QWidget {
    Q_OBJECT
public:
    // onChanged gets the new number of minutes.
    TimeLimitInput(const Localisation& texts, std::function<void(int)> onChanged,
                   QWidget* parent = nullptr);

    void setMinutes(int minutes);
    int minutes() const { return m_minutes; }

private:
    void retranslate();

    const Localisation& m_texts;
    std::function<void(int)> m_onChanged;
    int m_minutes = 0;
    QLabel* m_title;
    QLabel* m_description;
    QLabel* m_value;
    // -10, -1, +1, +10 minutes.
    std::array<IconButton*, 4> m_buttons{};
};

}  // namespace trainer
