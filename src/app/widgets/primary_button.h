#pragma once

// The full-width main button of a page. Without an action it is disabled; while busy it cannot be
// pressed and shows a small spinner instead of its label.

#include <QString>
#include <QWidget>
#include <functional>

class QPushButton;

namespace trainer {

class ProgressSpinner;

class PrimaryButton : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString label;
        std::function<void()> onPressed = {};
        bool isLoading = false;
    };

    explicit PrimaryButton(Options options, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setOnPressed(std::function<void()> onPressed);
    void setLoading(bool isLoading);

    bool isLoading() const { return m_options.isLoading; }
    QPushButton* button() const { return m_button; }

private:
    void refresh();

    Options m_options;
    QPushButton* m_button;
    ProgressSpinner* m_spinner;
};

}  // namespace trainer
