#pragma once

// The help page of one topic: its document in the interface language (English when that language
// has none), a load error in place of a missing one, and a card that leads to the feedback form.
// Links in the document open outside the program only for web and mail addresses.

#include <string>

#include "app/shell/screen.h"

class QLabel;
class QPushButton;
class QUrl;

namespace trainer {

class HelpBrowser;
class LoadingStack;

class HelpScreen : public Screen {
    Q_OBJECT
public:
    HelpScreen(ScreenContext& context, std::string topic, QWidget* parent = nullptr);

private:
    QWidget* buildFeedbackCard();
    void paintFeedbackIcon();
    void retranslate();
    // Reads the document again, for the current language, after the spinner has been shown.
    void loadHelpText();
    void showHelpText(const QString& language);
    void openLink(const QUrl& address);

    std::string m_topic;
    CustomAppBar* m_header;
    HelpBrowser* m_browser;
    LoadingStack* m_body;
    QLabel* m_cardTitle = nullptr;
    QLabel* m_cardDescription = nullptr;
    QPushButton* m_feedbackButton = nullptr;
};

}  // namespace trainer
