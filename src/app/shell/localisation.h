#pragma once

// The texts the user sees, in the chosen language: one JSON document per language, keys of dotted
// segments (nested objects or dotted names), "{0}", "{1}" for positional arguments, and plural
// forms as an object with "one" and "other" chosen by a count (by default the first argument).
// A key the current language lacks comes from the fallback language, and a key neither has shows
// as itself.

#include <QHash>
#include <QJsonValue>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "domain/support/preferences.h"

namespace trainer {

class QtTranslations;

// Tells shown screens that the language changed, so they translate their texts again.
class LanguageChanges : public QObject {
    Q_OBJECT
signals:
    void languageChanged(const QString& language);
};

// A text named by its key and its positional arguments, translated when it is shown.
struct Phrase {
    QString key;
    QStringList arguments = {};

    bool operator==(const Phrase&) const = default;
};

struct LocalisationSetup {
    std::filesystem::path translationsFolder;  // holds <language code>.json
    QStringList supportedLanguages;            // codes without country, e.g. "en", "de"
    QString fallbackLanguage;
};

class Localisation {
public:
    // The start language: the one saved under "locale", else the device's; used when supported,
    // else the fallback language.
    Localisation(LocalisationSetup setup, std::shared_ptr<Preferences> preferences,
                 const QLocale& device = QLocale::system());
    ~Localisation();
    Localisation(const Localisation&) = delete;
    Localisation& operator=(const Localisation&) = delete;

    const QString& language() const { return m_language; }
    // The locale that dates, numbers and calendars are written in for the current language.
    QLocale locale() const { return QLocale(m_language); }
    const QStringList& supportedLanguages() const { return m_setup.supportedLanguages; }

    template <class... Args>
    QString tr(const QString& key, const Args&... args) const {
        return lookup(key, std::nullopt, {argumentText(args)...});
    }
    // The plural form for the count, which is also argument {0}.
    template <class... Args>
    QString trPlural(const QString& key, long long count, const Args&... args) const {
        return lookup(key, count, {QString::number(count), argumentText(args)...});
    }

    QString translate(const Phrase& phrase) const {
        return lookup(phrase.key, std::nullopt, phrase.arguments);
    }

    // Whether the current language's own document holds the key (the fallback is not asked).
    bool hasKey(const QString& key) const { return m_current.contains(key); }
    // Whether the key has a text in the current language or the fallback (nothing is looked up).
    bool translates(const QString& key) const {
        return m_current.contains(key) || m_fallback.contains(key);
    }

    // Called with every key that is looked up, so tests can check that each key is translated.
    void setLookupObserver(std::function<void(const QString& key)> observer) {
        m_lookupObserver = std::move(observer);
    }

    // Switches to a supported language, saves it under "locale" and tells shown screens.
    // An unsupported code is ignored.
    void setLanguage(const QString& code);

    // Makes Qt follow the current language, now and after every change of language: its default
    // locale, which widgets such as the calendar write with, and its own translations of the texts
    // it draws (file chooser, context menus, standard buttons). The widgets shown are told of each
    // change.
    void driveQtLanguage();

    const LanguageChanges& changes() const { return m_changes; }
    // Calls retranslate now and after every language change while owner lives.
    void retranslateWith(QObject* owner, std::function<void()> retranslate) const;

private:
    // Every key of a document with its text, or with its object of plural forms.
    using Document = QHash<QString, QJsonValue>;

    static QString argumentText(const QString& text) { return text; }
    static QString argumentText(const char* text) { return QString::fromUtf8(text); }
    static QString argumentText(const std::string& text) { return QString::fromStdString(text); }
    template <class Number>
    requires std::is_arithmetic_v<Number>
    static QString argumentText(Number number) { return QString::number(number); }

    QString lookup(const QString& key, std::optional<long long> count,
                   const QStringList& arguments) const;
    QString supportedMatch(const QString& code) const;
    void applyToQt();
    Document load(const QString& language) const;
    // The document of a language; the fallback's is the one already loaded.
    Document documentFor(const QString& language) const;

    LocalisationSetup m_setup;
    std::shared_ptr<Preferences> m_preferences;
    QString m_language;
    Document m_current;
    Document m_fallback;
    LanguageChanges m_changes;
    std::function<void(const QString&)> m_lookupObserver;
    // Set while Qt follows the language.
    std::unique_ptr<QtTranslations> m_qtTranslations;
};

}  // namespace trainer
