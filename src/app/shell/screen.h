#pragma once

// The base of every routed screen: it reaches the shared services of its context, translates its
// texts now and at every language change, tells whether it is still the page on top after a
// wait, and turns a failed action into a short message instead of an error in the event loop.

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "app/shell/localisation.h"
#include "app/shell/screen_context.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/custom_app_bar.h"
#include "state/navigate_to_dashboard.h"

namespace trainer {

class IconButton;
class Router;
struct Quiz;

// Whether the widget is, or is inside, the page that the router shows on top.
bool isShownOnTop(const Router& router, const QWidget* widget);

// navigateToDashboard's view of a page: still shown while it is on top of its router.
class PageNavigator final : public ScreenNavigator {
public:
    PageNavigator(Router& router, QWidget* page) : m_router(router), m_page(page) {}
    bool isStillShown() const override;
    void replaceLocation(std::string_view path, const Quiz& quiz) override;

private:
    Router& m_router;
    QPointer<QWidget> m_page;
};

class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(ScreenContext& context, QWidget* parent = nullptr);

    ScreenContext& context() const { return m_context; }
    bool isStillShown() const;

protected:
    template <class... Args>
    QString text(const QString& key, const Args&... args) const {
        return m_context.localisation.tr(key, args...);
    }
    // Runs retranslate now and again after every change of the interface language.
    void translateWith(std::function<void()> retranslate);

    // A header whose back arrow is labelled in the interface language.
    CustomAppBar* makeHeader(CustomAppBar::Options options);
    // The header's help button: opens the help page of the topic.
    IconButton* makeHelpButton(std::string topic);

    // An error the system raised, in its text form: "Exception: " and its message.
    QString exceptionText(std::string_view message) const;

    void showMessage(const QString& text);
    void showMessage(const QString& text, std::chrono::milliseconds duration);
    // Asks in a dialog; the action runs only when it is confirmed while this page is on top.
    void askToConfirm(ConfirmDialog::Texts texts, std::function<void()> action);
    // Runs the action; an exception is logged under `what` and shown as the failure text.
    void guarded(const std::string& what, const QString& failureText,
                 const std::function<void()>& action);
    // Back to the quiz's dashboard with fresh data (the entries its refresh drops are dropped).
    void returnToDashboard(const Quiz& quiz);

private:
    ScreenContext& m_context;
};

}  // namespace trainer
