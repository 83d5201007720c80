#pragma once

// A one-line search field: a search glyph in front, the hint inside while it is empty, and a
// clear button at the end while it holds text. Its label, in the interface language, is its
// accessible name.

#include <QLineEdit>

class QAction;

namespace trainer {

class SearchField : public QLineEdit {
    Q_OBJECT
public:
    // clearTakesFocus: the clear button also takes the focus away from the field.
    explicit SearchField(bool clearTakesFocus = false, QWidget* parent = nullptr);

    void setTexts(const QString& label, const QString& hint, const QString& clearLabel);
    QAction* clearAction() const { return m_clear; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void paintIcons();

    QAction* m_search;
    QAction* m_clear;
};

}  // namespace trainer
