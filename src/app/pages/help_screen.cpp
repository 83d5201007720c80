/*
 * Shows one topic's help document with a card below it that leads to the feedback form. A language
 * change runs retranslate and then loadHelpText, which shows the spinner and reads the document at
 * the next event-loop turn. showHelpText reads the installed asset folder and the document for the
 * language captured at that request. On success it hands the HTML to the browser; on any
 * std::exception it logs and shows the translated load error. Every clicked link goes through
 * openLink to openOutside with the context's link opener.
 */
#include "app/pages/help_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "app/shell/app_theme.h"
#include "app/shell/link_opener.h"
#include "app/shell/router.h"
#include "app/widgets/card.h"
#include "app/widgets/help_browser.h"
#include "app/widgets/icons.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/push_button.h"
#include "app/widgets/theme_follower.h"
#include "domain/documents/help_text.h"
#include "domain/support/log.h"
#include "state/quiz_manager_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

constexpr int kCardMargin = 16;

// Converts the supported languages to std::string codes, in the same order, in the form
// readHelpText takes.
std::vector<std::string> languageCodes(const QStringList& languages) {
    std::vector<std::string> codes;
    for (const QString& language : languages) {
        codes.push_back(language.toStdString());
    }
    return codes;
}

}  // namespace

HelpScreen::HelpScreen(ScreenContext& context, std::string topic, QWidget* parent)
    : Screen(context, parent),
      m_topic(std::move(topic)),
      m_header(makeHeader({.showBackButton = true})),
      m_browser(new HelpBrowser),
      m_body(new LoadingStack(m_browser)) {
    setObjectName("helpScreen");
    m_browser->setObjectName("helpText");
    m_body->setObjectName("helpBody");
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpScreen::openLink);

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    // The body gets stretch factor 1, so it takes all spare height and the card stays at its own
    // height at the bottom.
    layout->addWidget(m_body, 1);
    layout->addWidget(buildFeedbackCard());

    // A change of language reads the document of the new language.
    translateWith([this] {
        retranslate();
        loadHelpText();
    });
}

QWidget* HelpScreen::buildFeedbackCard() {
    auto* card = new Card;
    card->setObjectName("needMoreHelpCard");
    m_cardTitle = new QLabel;
    m_cardTitle->setObjectName("needMoreHelpTitle");
    m_cardTitle->setProperty(textRole::kProperty, textRole::title);
    m_cardDescription = new QLabel;
    m_cardDescription->setObjectName("needMoreHelpDescription");
    m_cardDescription->setWordWrap(true);
    m_feedbackButton = new PushButton;
    m_feedbackButton->setObjectName("feedbackButton");
    connect(m_feedbackButton, &QPushButton::clicked, this,
            [this] { context().router.push("/feedback"); });

    QVBoxLayout* column = card->column();
    column->addWidget(m_cardTitle);
    column->addSpacing(8);
    column->addWidget(m_cardDescription);
    column->addSpacing(16);
    column->addWidget(m_feedbackButton, 0, Qt::AlignLeft);
    // The icon is painted once now with the button's current palette; later palettes repaint it
    // through the hook below.
    paintFeedbackIcon();
    // Once the button itself has the new theme's palette, not when the page hears of it first.
    repaintOnThemeChange(m_feedbackButton, [this] { paintFeedbackIcon(); });

    // The card sits in a plain widget with 16 pixels of margin on every side, so it does not touch
    // the page edges.
    auto* margin = new QWidget;
    auto* around = new QVBoxLayout(margin);
    around->setContentsMargins(kCardMargin, kCardMargin, kCardMargin, kCardMargin);
    around->addWidget(card);
    return margin;
}

void HelpScreen::retranslate() {
    m_header->setTitle(text("help.screenTitle"));
    m_cardTitle->setText(text("help.needMoreHelp.title"));
    m_cardDescription->setText(text("help.needMoreHelp.description"));
    m_feedbackButton->setText(text("help.needMoreHelp.emailButton"));
}

void HelpScreen::paintFeedbackIcon() {
    m_feedbackButton->setIcon(
        makeIcon(Icon::Feedback, m_feedbackButton->palette().color(QPalette::ButtonText), 18));
}

void HelpScreen::loadHelpText() {
    m_body->showLoading();
    // The zero-delay timer lets the spinner appear before the read runs. The language is captured
    // now, so the document read is the one this request asked for.
    QTimer::singleShot(
        0, this, [this, language = context().localisation.language()] { showHelpText(language); });
}

void HelpScreen::showHelpText(const QString& language) {
    std::string html;
    // Any std::exception thrown while reading the asset folder or the document lands in the
    // handler below.
    try {
        const AssetFolder assets = context().state.read(installedAssetsProvider).value();
        html = readHelpText(assets, m_topic, language.toStdString(),
                            languageCodes(context().localisation.supportedLanguages()));
    } catch (const std::exception& error) {
        log::debug(std::string("Error loading help text: ") + error.what());
        // The error replaces the spinner, and the browser keeps whatever document it had before.
        m_body->showError(text("help.loadError"));
        return;
    }
    // The content view is shown only after a read has succeeded.
    m_browser->showDocument(QString::fromStdString(html));
    m_body->showContent();
}

void HelpScreen::openLink(const QUrl& address) {
    openOutside(*context().links, address);
}

}  // namespace trainer
