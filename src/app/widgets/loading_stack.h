#pragma once

// One place of a page that loads: a spinner while loading, one line of error text when the load
// failed (never an endless spinner), and the content once it is there.

#include <QStackedWidget>
#include <functional>
#include <vector>

#include "state/async_value.h"

class QLabel;
class QPushButton;

namespace trainer {

// One piece of an error told in pieces: its text (line feeds kept) and its type.
struct ErrorPiece {
    QString text;
    bool bold = false;
    bool small = false;
    bool faded = false;  // the error colour at 70 %
};

class LoadingStack : public QStackedWidget {
    Q_OBJECT
public:
    // The stack owns the content. spinnerDiameter: 36 for a page, smaller inside a card.
    explicit LoadingStack(QWidget* content, int spinnerDiameter = 36, QWidget* parent = nullptr);

    void showLoading();
    void showError(const QString& text);
    // The error as one selectable text made of its pieces, each in its own type.
    void showError(const std::vector<ErrorPiece>& pieces);
    // Offers a button under the error line that runs the action (a second try of the load).
    void setRetry(const QString& label, std::function<void()> retry);
    void showContent();

    bool isLoading() const;
    bool showsError() const;
    QString errorText() const;
    QWidget* content() const { return m_content; }
    QPushButton* retryButton() const { return m_retry; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showErrorPieces();

    QWidget* m_loading;
    QLabel* m_error;
    // The pieces of the error shown, drawn anew in the colours of a new theme.
    std::vector<ErrorPiece> m_errorPieces;
    QString m_errorText;
    QPushButton* m_retry;
    QWidget* m_content;
};

// Shows an entry's state on the stack: the spinner while it loads, the prefix followed by the
// error's message when it failed, else the content once `fill` has taken the value.
template <class T, class Fill>
void showState(LoadingStack& stack, const AsyncValue<T>& state, const QString& errorPrefix,
               Fill&& fill) {
    if (state.isLoading()) {
        stack.showLoading();
    } else if (state.hasError()) {
        stack.showError(errorPrefix + QString::fromStdString(state.errorMessage()));
    } else {
        fill(state.value());
        stack.showContent();
    }
}

}  // namespace trainer
