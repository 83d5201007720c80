#pragma once

// The exam's time limit as a row of five controls: minus 1 and minus 10 (each only while that
// many minutes are left), the minutes or "no time limit", plus 10 and plus 1.

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace trainer {

class Localisation;

class TimeLimitInput : public QWidget {
    Q_OBJECT
public:
    // onChanged gets the new minutes after every press.
    TimeLimitInput(const Localisation& localisation, std::function<void(int)> onChanged,
                   QWidget* parent = nullptr);

    void setMinutes(int minutes);
    int minutes() const { return m_minutes; }
    QString valueText() const;

private:
    QPushButton* stepButton(int step, const char* name);
    void refresh();

    const Localisation& m_localisation;
    std::function<void(int)> m_onChanged;
    int m_minutes = 0;
    QPushButton* m_minusOne;
    QPushButton* m_minusTen;
    QLabel* m_value;
};

}  // namespace trainer
