/*
 * Builds and tears down the surroundings of a screen test and gives the helpers that drive it. The
 * constructor wires clocks, texts, link opener, mailer and short timings into a ScreenContext,
 * installs an asset loader and the state providers, applies the light theme, shows the host and
 * builds the routes. The destructor pops pages, closes other windows, settles and resets the
 * globals it set. settle() and advance() pump Qt events and the manual executor so deferred work
 * lands before the test reads the screen.
 */
#include "tests/app/support/screen_fixture.h"

#include <QDir>
#include <QLocale>

#include "app/main/app_routes.h"
#include "app/shell/app_router.h"
#include "app/shell/app_theme.h"
#include "app/widgets/bottom_message.h"
#include "domain/config/app_config.h"
#include "domain/content/asset_loader.h"
#include "domain/content/encryption_utils.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "state/preferences_provider.h"
#include "state/quiz_manager_provider.h"
#include "state/quiz_parameters_provider.h"
#include "state/quiz_statistic_provider.h"
#include "tests/app/support/shipped_texts.h"
#include "tests/support/training_builders.h"

namespace trainer::testing {
namespace {

// A fixed Tuesday morning, far from any change of daylight-saving time.
const LocalDateTime kStart = makeLocalDateTime(2026, 3, 10, 9, 30);

}  // namespace

// Each send is kept in order with its callback parked, so answer() releases results oldest first.
void RecordingFeedbackMailer::send(QObject* asker, FeedbackMail mail,
                                   std::function<void(MailOutcome)> onResult) {
    mails.push_back(std::move(mail));
    m_waiting.push_back({asker, std::move(onResult)});
}

bool RecordingFeedbackMailer::answer(MailOutcome outcome) {
    if (m_waiting.empty()) {
        return false;
    }
    Waiting next = std::move(m_waiting.front());
    m_waiting.pop_front();
    // The QPointer turns null once the asker is destroyed, so a closed screen gets no callback
    // while the answer still counts as given.
    if (next.asker) {
        next.onResult(outcome);
    }
    return true;
}

std::filesystem::path installedAssets() {
    return std::filesystem::path(TRAINER_BUILD_BIN_DIR) / "assets";
}

QuizListItem shippedEntry() {
    return AppRouter::quizListManager()->loadQuizList().front();
}

Quiz shippedQuiz() {
    const QuizManager manager(AssetFolder(installedAssets()), AppConfig::instance());
    return manager.build(shippedEntry()).quiz;
}

void expectShownWhole(const QLabel* label, const QWidget* page) {
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->isVisible());
    EXPECT_TRUE(label->wordWrap());
    EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    // heightForWidth gives the height the wrapped text needs at the current width, and a shorter
    // label would cut lines off.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()))
        << "lines cut off at width " << label->width() << ": " << label->text().toStdString();
    const QRect onPage(label->mapTo(page, QPoint(0, 0)), label->size());
    EXPECT_TRUE(page->rect().contains(onPage)) << "the label leaves the page";
}

ScreenFixture::ScreenFixture()
    : clock(std::make_shared<SettableWallClock>(kStart)),
      localisation(shippedTranslations(), preferencesIn("en")),
      context{state,
              localisation,
              router,
              clock,
              links,
              monotonicClock,
              random,
              mailer,
              {.welcomeDelay = std::chrono::milliseconds(0),
               .clockTick = std::chrono::milliseconds(1),
               .parameterSaveDelay = std::chrono::milliseconds(1)}},
      m_english(shippedTranslations(), preferencesIn("en")),
      m_german(shippedTranslations(), preferencesIn("de")) {
    // As the program does: dates, numbers and Qt's own texts follow the interface language.
    localisation.driveQtLanguage();
    // m_english and m_german serve only these checks, so a key is tested in both languages even
    // while the interface shows German.
    localisation.setLookupObserver([this](const QString& key) {
        EXPECT_TRUE(m_english.hasKey(key)) << "no English text for " << key.toStdString();
        EXPECT_TRUE(m_german.hasKey(key)) << "no German text for " << key.toStdString();
    });
    const AppConfig& config = AppConfig::instance();
    AssetLoader::setInstanceForTesting(std::make_unique<AssetLoader>(
        AssetFolder(installedAssets()), config.path(), contentKeyInputs(config)));
    // The state gets the same MemoryPreferences object the test holds, so changes made by screens
    // and by the test are seen by both.
    state.provide(preferencesProvider, std::shared_ptr<Preferences>(preferences));
    state.provide(installedAssetsProvider, AssetFolder(installedAssets()));
    // The shipped content is encrypted with the edition's key: the exam settings read from it.
    StatisticsEnvironment statistics = testEnvironment(config.path(), installedAssets(), clock,
                                                       std::make_shared<SeededRandomSource>(8));
    statistics.examSettings.contentKey = contentKeyInputs(config);
    state.provide(statisticsEnvironmentProvider, std::move(statistics));
    state.provide(quizParametersManagerProvider,
                  std::make_shared<QuizParametersManager>(config.resultsPath(), clock));
    // A message stays until hidden or followed, however long a loaded machine takes to get to it.
    BottomMessageQueue::setShowTimeForTesting(std::chrono::hours(1));
    AppTheme::apply(*qApp, AppTheme::lightTheme());
    host.resize(480, 900);
    host.show();
    AppRouter::resetForTesting();
    initializeAppRoutes(context);
}

ScreenFixture::~ScreenFixture() {
    // Pages go before the state they observe.
    while (router.canPop()) {
        router.pop();
    }
    // Any other visible top-level window, such as an open dialog, is closed so it does not outlive
    // the fixture.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != &host && widget->isVisible()) {
            widget->close();
        }
    }
    // Runs the deferred deletes and executor work that the pops and closes posted, before the
    // loader and the message timing are reset.
    settle();
    AppRouter::resetForTesting();
    AssetLoader::setInstanceForTesting(nullptr);
    BottomMessageQueue::setShowTimeForTesting(std::nullopt);
    // driveQtLanguage moved the default locale, so it is set back to the system locale for later
    // tests.
    QLocale::setDefault(QLocale::system());
}

void ScreenFixture::settle() {
    // Deferred work may post events and events may post work: stop after a few quiet rounds.
    for (int round = 0, quiet = 0; round < 200 && quiet < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quiet = executor.runAll() == 0 ? quiet + 1 : 0;
    }
}

void ScreenFixture::advance(std::chrono::milliseconds step) {
    // The wall clock counts microseconds, so the step is converted, while the monotonic clock
    // takes it as it is.
    clock->advance(std::chrono::duration_cast<std::chrono::microseconds>(step));
    monotonicClock->advance(step);
    // Waiting five clock ticks, 5 ms with the fixture's 1 ms tick, lets real Qt timers fire before
    // settling.
    QTest::qWait(static_cast<int>(context.timings.clockTick.count()) * 5);
    settle();
}

void ScreenFixture::click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isEnabled());
    QTest::mouseClick(widget, Qt::LeftButton);
}

QStringList ScreenFixture::bottomMessages() const {
    QStringList messages;
    if (BottomMessageQueue* queue = BottomMessageQueue::of(host.window())) {
        if (!queue->currentText().isEmpty()) {
            messages << queue->currentText();
        }
    }
    return messages;
}

void ScreenFixture::setLanguage(const QString& code) {
    localisation.setLanguage(code);
    settle();
}

void ScreenFixture::saveScreenshots(const QString& name, QWidget* window) {
    const QString folder = QString(TRAINER_BUILD_BIN_DIR) + "/screenshots";
    QDir().mkpath(folder);
    for (const ThemeData* theme : {&AppTheme::lightTheme(), &AppTheme::darkTheme()}) {
        AppTheme::apply(*qApp, *theme);
        settle();
        const QString file = folder + "/" + name + (theme->isDark ? "-dark" : "-light") + ".png";
        // With no window given the page host is grabbed, and afterwards the theme goes back to
        // light as the constructor left it.
        EXPECT_TRUE((window ? window : &host)->grab().save(file)) << file.toStdString();
    }
    AppTheme::apply(*qApp, AppTheme::lightTheme());
    settle();
}

}  // namespace trainer::testing
