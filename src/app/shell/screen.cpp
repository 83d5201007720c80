/*
 * Gives every routed screen shared helpers that work through its ScreenContext. Texts come from
 * the localisation and are re-applied on each language change via retranslateWith. Whether a page
 * is still on top is checked by walking a widget's parents up to the router's current page. Dialog
 * callbacks and dashboard navigation use that check, so a page that has been covered or removed
 * takes no action after a wait.
 */
#include "app/shell/screen.h"

#include <exception>

#include "app/shell/router.h"
#include "app/shell/utf8_text.h"
#include "app/widgets/bottom_message.h"
#include "app/widgets/icon_button.h"
#include "domain/content/quiz.h"
#include "domain/support/log.h"

namespace trainer {

bool isShownOnTop(const Router& router, const QWidget* widget) {
    const QWidget* top = router.currentPage();
    // Follows parentWidget up to the top level, so any child of the top page counts as shown.
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (at == top) {
            return true;
        }
    }
    return false;
}

bool PageNavigator::isStillShown() const {
    // m_page is a QPointer, so a deleted page reads as null and counts as no longer shown.
    return m_page && isShownOnTop(m_router, m_page);
}

// Back to the dashboard means back: the earlier dashboard and the pages above it make room for
// the fresh one, so runs and resets do not pile up hidden dashboards.
void PageNavigator::replaceLocation(std::string_view path, const Quiz& quiz) {
    m_router.returnTo(std::string(path), quiz);
}

Screen::Screen(ScreenContext& context, QWidget* parent) : QWidget(parent), m_context(context) {}

bool Screen::isStillShown() const {
    return isShownOnTop(m_context.router, this);
}

void Screen::translateWith(std::function<void()> retranslate) {
    m_context.localisation.retranslateWith(this, std::move(retranslate));
}

CustomAppBar* Screen::makeHeader(CustomAppBar::Options options) {
    // Options may name another router; a header without one uses the screen's own.
    if (options.router == nullptr) {
        options.router = &m_context.router;
    }
    auto* header = new CustomAppBar(std::move(options));
    // Tied to the header as the context object, so the retranslation is bound to the header rather
    // than to the screen.
    m_context.localisation.retranslateWith(
        header, [this, header] { header->setBackLabel(text("common.back")); });
    return header;
}

IconButton* Screen::makeHelpButton(std::string topic) {
    auto* button = new IconButton(Icon::HelpOutline);
    button->setObjectName("helpButton");
    m_context.localisation.retranslateWith(
        button, [this, button] { button->setLabel(text("common.help")); });
    connect(button, &IconButton::clicked, this,
            [this, topic = std::move(topic)] { m_context.router.push("/help", topic); });
    return button;
}

QString Screen::exceptionText(std::string_view message) const {
    return text("common.exception", utf8Text(message));
}

void Screen::showMessage(const QString& message) {
    BottomMessageQueue::show(this, message);
}

void Screen::showMessage(const QString& message, std::chrono::milliseconds duration) {
    BottomMessageQueue::show(this, message, duration);
}

void Screen::askToConfirm(ConfirmDialog::Texts texts, std::function<void()> action) {
    // The check runs when the dialog confirms, not when it opens, so a page replaced meanwhile
    // does nothing.
    ConfirmDialog::ask(this, std::move(texts), [this, action = std::move(action)] {
        if (isStillShown()) {
            action();
        }
    });
}

// Only std::exception is caught; anything else propagates to the caller.
void Screen::guarded(const std::string& what, const QString& failureText,
                     const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // metaObject() gives the concrete subclass's name, so the log shows which screen failed.
        log::debug(metaObject()->className(), what, error.what());
        showMessage(failureText);
    }
}

void Screen::returnToDashboard(const Quiz& quiz) {
    // The navigator refers to this screen, so navigateToDashboard can check whether it is still
    // shown before replacing the location.
    PageNavigator navigator(m_context.router, this);
    navigateToDashboard(m_context.state, navigator, quiz);
}

}  // namespace trainer
