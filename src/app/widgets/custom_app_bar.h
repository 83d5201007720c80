#pragma once

// The page header shared by the screens: a centred title, an optional back arrow (or another
// control) at the left, action buttons at the right and an optional row of tabs below. Escape
// does what the back arrow does while the arrow is shown.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QTabBar;

namespace trainer {

class IconButton;
class Router;

class CustomAppBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    struct Options {
        QString title = {};
        bool showBackButton = false;
        QList<QWidget*> actions = {};
        QTabBar* bottom = nullptr;
        // Absent: the arrow closes the current page of the router.
        std::function<void()> onBackPressed = {};
        // Shown at the left in place of the back arrow.
        QWidget* leading = nullptr;
        // The router whose current page the arrow closes when it has no action of its own; the
        // arrow is offered only while that router has a page to go back to.
        Router* router = nullptr;
    };

    explicit CustomAppBar(Options options, QWidget* parent = nullptr);

    // 56 plus the tab row's preferred height; the width grows with the page (expanding policy).
    int preferredHeight() const;
    QSize sizeHint() const override;

    IconButton* backButton() const { return m_backButton; }
    QString title() const;

    void setTitle(const QString& title);
    // The back arrow's tooltip and accessible name, in the interface language.
    void setBackLabel(const QString& label);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void goBack();

    Options m_options;
    IconButton* m_backButton = nullptr;
    QLabel* m_title = nullptr;
};

}  // namespace trainer
