#pragma once

// The surroundings of a screen test: a temporary documents folder, the installed assets, the
// shared state over a hand-run executor, English texts whose every looked-up key must exist in
// both languages (Qt's default locale and own texts following their language), a settable clock,
// a recording link opener, a feedback mailer that the test answers, and the whole route table
// over a page host.
// Screens are driven for real: built offscreen, clicked, and read back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/feedback/feedback_sender.h"
#include "app/shell/link_opener.h"
#include "app/shell/localisation.h"
#include "app/shell/router.h"
#include "app/shell/screen_context.h"
#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"
#include "domain/support/clock.h"
#include "domain/support/random_source.h"
#include "state/executor.h"
#include "state/state_container.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/temporary_documents.h"

namespace trainer::testing {

// Records what would have been opened outside the program.
class RecordingLinkOpener : public LinkOpener {
public:
    bool openLink(const QUrl& address) override {
        links.push_back(address);
        return true;
    }
    bool openFile(const std::filesystem::path& file) override {
        files.push_back(file);
        return true;
    }

    std::vector<QUrl> links;
    std::vector<std::filesystem::path> files;
};

// Records the feedback mails that screens send and holds their answers until the test gives them.
class RecordingFeedbackMailer : public FeedbackMailer {
public:
    void send(QObject* asker, FeedbackMail mail,
              std::function<void(MailOutcome)> onResult) override;
    // Answers the oldest send that is still waiting, as the relay would: the callback runs only
    // while its asker exists. False when no send is waiting.
    bool answer(MailOutcome outcome);
    std::size_t waiting() const { return m_waiting.size(); }

    std::vector<FeedbackMail> mails;

private:
    struct Waiting {
        QPointer<QObject> asker;
        std::function<void(MailOutcome)> onResult;
    };
    std::deque<Waiting> m_waiting;
};

// The installed assets next to the test executables, with the encrypted shipped quiz.
std::filesystem::path installedAssets();
// The shipped quiz's entry of the quiz list, and its complete quiz built from the installed
// assets (through the route table's quiz list, so inside a ScreenFixture).
QuizListItem shippedEntry();
Quiz shippedQuiz();

// Checks that the label shows the whole of its text on the page: wrapped, as high as its lines
// need at its width, inside the page, and selectable.
void expectShownWhole(const QLabel* label, const QWidget* page);

class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    // Runs deferred state work and Qt events until neither has anything left.
    void settle();
    // Moves the clock and fires the timers that are due by then.
    void advance(std::chrono::milliseconds step);

    QWidget* currentPage() const { return router.currentPage(); }
    template <class T>
    T* find(const char* objectName) const {
        return currentPage() ? currentPage()->findChild<T*>(objectName) : nullptr;
    }
    // The open dialog of the object name, wherever it stands.
    template <class T>
    static T* openDialog(const char* objectName) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<T*>(widget);
                dialog && dialog->isVisible() && dialog->objectName() == objectName) {
                return dialog;
            }
        }
        return nullptr;
    }
    static void click(QWidget* widget);
    // The bottom message shown now, if any. The fixture holds each message until it is hidden, so a
    // message read after a long wait is still there.
    QStringList bottomMessages() const;
    // Switches the interface language as the settings page does.
    void setLanguage(const QString& code);

    // Saves a picture of the page host, or of another window such as an open dialog, under
    // build/screenshots, in the light and the dark theme.
    void saveScreenshots(const QString& name, QWidget* window = nullptr);

    TemporaryDocuments documents;
    ManualExecutor executor;
    StateContainer state{executor};
    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    std::shared_ptr<SettableWallClock> clock;
    std::shared_ptr<RecordingLinkOpener> links = std::make_shared<RecordingLinkOpener>();
    std::shared_ptr<RecordingFeedbackMailer> mailer = std::make_shared<RecordingFeedbackMailer>();
    // Moved by advance() together with the wall clock.
    std::shared_ptr<SettableMonotonicClock> monotonicClock =
        std::make_shared<SettableMonotonicClock>();
    std::shared_ptr<SeededRandomSource> random = std::make_shared<SeededRandomSource>(8);
    Localisation localisation;
    QStackedWidget host;
    Router router{&host};
    ScreenContext context;

private:
    Localisation m_english;
    Localisation m_german;
};

}  // namespace trainer::testing
