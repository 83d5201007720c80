/*
 * Shows three settings rows in a scroll area under a header with a back button. The theme row sits
 * in a stacked widget that shows a spinner, an error text or the row, following the watched
 * theme-mode value; the last value is kept so retranslate can redraw it in a new language. The
 * language row moves to the edition's next language. The recovery row asks for confirmation, then
 * starts StatisticsRecovery and stays disabled until its callback reports an outcome.
 */
#include "app/pages/settings_screen.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>

#include "app/pages/settings_row.h"
#include "app/shell/app_theme.h"
#include "app/widgets/bottom_message.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/divider.h"
#include "app/widgets/layouts.h"
#include "app/widgets/progress_spinner.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/support/log.h"
#include "state/quiz_manager_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

// Maps a recovery outcome to the text key of its message. failed, and any value not listed, falls
// through to the failure key.
const char* recoveryMessage(StatisticsRecovery::Outcome outcome) {
    switch (outcome) {
        case StatisticsRecovery::Outcome::recovered:
            return "settings.recoverStatistics.success";
        case StatisticsRecovery::Outcome::recoveredNotDurable:
            return "settings.recoverStatistics.notDurable";
        case StatisticsRecovery::Outcome::failed:
            break;
    }
    return "settings.recoverStatistics.failure";
}

// system, and any value not listed, falls through to the system key.
const char* themeModeKey(ThemeMode mode) {
    switch (mode) {
        case ThemeMode::light:
            return "settings.theme.light";
        case ThemeMode::dark:
            return "settings.theme.dark";
        case ThemeMode::system:
            break;
    }
    return "settings.theme.system";
}

// Collects the string entries of "supportedLanguages" in their stored order. A missing key or a
// non-array value gives an empty list, and non-string entries are skipped.
QStringList editionLanguages(const nlohmann::ordered_json& row) {
    QStringList languages;
    const auto found = row.find("supportedLanguages");
    if (found != row.end() && found->is_array()) {
        for (const auto& code : *found) {
            if (code.is_string()) {
                languages << QString::fromStdString(code.get<std::string>());
            }
        }
    }
    return languages;
}

}  // namespace

SettingsScreen::SettingsScreen(ScreenContext& context, QWidget* parent)
    : Screen(context, parent),
      m_themePlace(new QStackedWidget),
      m_themeError(new QLabel),
      m_themeRow(new SettingsRow),
      m_languageRow(new SettingsRow),
      m_recoveryRow(new SettingsRow(Icon::Restore)) {
    setObjectName("settingsScreen");
    m_themeRow->setObjectName("themeRow");
    m_languageRow->setObjectName("languageRow");
    m_recoveryRow->setObjectName("recoveryRow");
    m_themeError->setObjectName("themeError");
    m_themeError->setAlignment(Qt::AlignCenter);
    m_themeError->setProperty(textRole::kProperty, textRole::error);
    m_themeError->setWordWrap(true);
    // Toggling is skipped when the provider has no notifier.
    connect(m_themeRow, &SettingsRow::clicked, this, [this] {
        if (auto* notifier = this->context().state.notifier(themeModeNotifierProvider)) {
            notifier->toggle();
        }
    });
    connect(m_languageRow, &SettingsRow::clicked, this, &SettingsScreen::handleLanguageChange);
    connect(m_recoveryRow, &SettingsRow::clicked, this, &SettingsScreen::recoverStatistics);
    m_header = makeHeader({.showBackButton = true});

    auto* spinnerPlace = new QWidget;
    auto* spinnerLayout = new QVBoxLayout(spinnerPlace);
    spinnerLayout->addWidget(new ProgressSpinner(24, 2), 0, Qt::AlignCenter);
    // The page order (spinner 0, error 1, row 2) is the set of indices that showThemeMode switches
    // between.
    m_themePlace->addWidget(spinnerPlace);
    m_themePlace->addWidget(m_themeError);
    m_themePlace->addWidget(m_themeRow);
    m_themePlace->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 8, 0, 8);
    rows->setSpacing(0);
    rows->addWidget(m_themePlace);
    rows->addWidget(m_languageRow);
    rows->addWidget(makeDivider());
    rows->addWidget(m_recoveryRow);
    rows->addWidget(makeDivider());
    rows->addStretch();
    auto* scroll = scrollingArea(list);

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(scroll, 1);

    // Runs retranslate whenever the language changes.
    translateWith([this] { retranslate(); });
    // The returned subscription is kept in m_themeMode; each new value of the theme mode goes to
    // showThemeMode.
    m_themeMode =
        context.state.watch(themeModeNotifierProvider,
                            [this](const AsyncValue<ThemeMode>& mode) { showThemeMode(mode); });
}

void SettingsScreen::retranslate() {
    m_header->setTitle(text("settings.title"));
    const QString language = context().localisation.language();
    m_languageRow->setTexts(text("settings.language.title"), text("languages." + language));
    m_recoveryRow->setTexts(text("settings.recoverStatistics.title"),
                            text("settings.recoverStatistics.subtitle"));
    // Redraws the theme part from the stored state, because its texts are also language-dependent.
    showThemeMode(m_themeModeState);
}

void SettingsScreen::showThemeMode(const AsyncValue<ThemeMode>& mode) {
    // Stored before any branch, so a later retranslate redraws whichever state is current.
    m_themeModeState = mode;
    if (mode.isLoading()) {
        m_themePlace->setCurrentIndex(0);
        return;
    }
    // The error page carries the notifier's error message inside the translated text.
    if (mode.hasError()) {
        m_themeError->setText(
            text("settings.theme.error", QString::fromStdString(mode.errorMessage())));
        m_themePlace->setCurrentIndex(1);
        return;
    }
    m_themeRow->setTexts(text("settings.theme.title"), text(themeModeKey(mode.value())));
    m_themePlace->setCurrentIndex(2);
}

void SettingsScreen::handleLanguageChange() {
    const nlohmann::ordered_json row = AppConfig::instance().appSpecificConfig();
    const QString fallback = QString::fromStdString(AppConfig::instance().text("defaultLanguage"));
    Localisation& localisation = context().localisation;
    try {
        const QStringList languages = editionLanguages(row);
        // With no listed languages, the default language is used.
        if (languages.isEmpty()) {
            localisation.setLanguage(fallback);
            return;
        }
        // A language that is not in the list stands before the first.
        const qsizetype current = languages.indexOf(localisation.language());
        // Example: with [de, en, fr] and the current language fr (index 2), (2 + 1) % 3 = 0
        // selects de.
        const QString next = languages[(current + 1) % languages.size()];
        // A listed language that the localisation cannot load gives way to the default.
        if (localisation.supportedLanguages().contains(next)) {
            localisation.setLanguage(next);
            return;
        }
        log::debug("Locale " + next.toStdString() + " not supported, falling back to default");
        localisation.setLanguage(fallback);
    } catch (const std::exception& error) {
        log::debug(std::string("Error changing locale: ") + error.what());
        localisation.setLanguage(fallback);
    }
}

void SettingsScreen::recoverStatistics() {
    // Recovery works only on the fixed quiz of a single-quiz edition, so other editions show a
    // notice and stop before the confirmation.
    if (!AppConfig::instance().isSingleQuizMode()) {
        if (isStillShown()) {
            showMessage(text("settings.recoverStatistics.notAvailable"));
        }
        return;
    }
    ConfirmDialog::ask(this,
                       {.title = text("settings.recoverStatistics.confirmTitle"),
                        .text = text("settings.recoverStatistics.confirmContent"),
                        .cancel = text("common.cancel"),
                        .confirm = text("common.recover")},
                       [this] { startRecovery(); });
}

void SettingsScreen::startRecovery() {
    if (isStillShown()) {
        showMessage(text("settings.recoverStatistics.loading"));
    }
    // One recovery at a time: the row waits for the running one to end.
    m_recoveryRow->setEnabled(false);
    // The recovery may finish after the screen is destroyed. The QPointer becomes null then, and
    // the outcome is dropped.
    const QPointer<SettingsScreen> page(this);
    const auto finished = [page](StatisticsRecovery::Outcome outcome) {
        if (page) {
            page->recoveryFinished(outcome);
        }
    };
    ScreenContext& screen = context();
    // If building the quiz list or starting the recovery throws, finished is called directly with
    // failed. This re-enables the row and shows the failure message.
    try {
        const AppConfig& config = AppConfig::instance();
        QuizListManager quizList(screen.state.read(installedAssetsProvider).value(), config.path(),
                                 screen.clock);
        StatisticsRecovery::start(screen.state, std::move(quizList), config.fixedQuizId(),
                                  finished);
    } catch (const std::exception& error) {
        log::debug("SettingsScreen", "Error during statistics recovery process", error.what());
        finished(StatisticsRecovery::Outcome::failed);
    }
}

void SettingsScreen::recoveryFinished(StatisticsRecovery::Outcome outcome) {
    // Re-enabled before the visibility check, so the row works again when the screen is shown
    // later.
    m_recoveryRow->setEnabled(true);
    if (!isStillShown()) {
        return;
    }
    // Removes the loading message first, so the outcome message is not queued behind it.
    BottomMessageQueue::hideCurrent(this);
    showMessage(text(recoveryMessage(outcome)));
}

}  // namespace trainer
