/*
 * Loads one JSON translation document per language into a flat table of dotted keys and answers
 * lookups from it. The constructor picks the start language from the saved preference or the
 * device locale, loads the fallback document, and then loads the current one. setLanguage swaps
 * the current document, saves the choice, moves Qt's locale and catalogue when Qt follows the
 * language, and signals listeners. A lookup tries the current document, then the fallback, then
 * returns the key itself; it picks a plural form by count and fills "{n}" placeholders.
 */
#include "app/shell/localisation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "app/shell/platform_paths.h"
#include "app/shell/qt_translations.h"
#include "domain/support/json_reading.h"
#include "domain/support/log.h"
#include "domain/support/paths.h"
#include "domain/support/safe_file_name.h"

namespace trainer {
namespace {

const std::string kLocaleKey = "locale";
const QStringList kPluralCategories = {"zero", "one", "two", "few", "many", "other"};

// An object counts as plural forms only with an "other" entry and only known category names
// holding text; any other object is flattened as a group of nested keys.
bool isPluralForms(const QJsonObject& object) {
    if (!object.contains("other")) {
        return false;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!kPluralCategories.contains(it.key()) || !it.value().isString()) {
            return false;
        }
    }
    return true;
}

// Nested objects become dotted keys; texts and plural forms are kept, anything else is skipped.
void flatten(const QJsonObject& object, const QString& prefix, QHash<QString, QJsonValue>& into) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        // For example, {"quiz": {"title": "T"}} yields the key "quiz.title".
        const QString key = prefix.isEmpty() ? it.key() : prefix + '.' + it.key();
        const QJsonValue value = it.value();
        if (value.isString() || (value.isObject() && isPluralForms(value.toObject()))) {
            into.insert(key, value);
        } else if (value.isObject()) {
            flatten(value.toObject(), key, into);
        }
    }
}

// English and German: "one" for exactly one, "other" for every other count.
QString pluralCategory(long long count) {
    return count == 1 ? "one" : "other";
}

// The index inside "{...}" starting at `open`, or -1 when it is not a placeholder.
int placeholderIndex(const QString& text, qsizetype open, qsizetype close) {
    // Only the text between the braces is read: "{12}" gives 12, while "{}" or "{a}" gives -1.
    const QString digits = text.mid(open + 1, close - open - 1);
    const bool allDigits = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                                            [](QChar c) { return c.isDigit(); });
    return allDigits ? digits.toInt() : -1;
}

QString substitute(const QString& text, const QStringList& arguments) {
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype close = text[i] == '{' ? text.indexOf('}', i + 1) : -1;
        const int index = close > i ? placeholderIndex(text, i, close) : -1;
        // A placeholder without a matching argument stays as written: with one argument, "{0} of
        // {1}" gives "5 of {1}". When a placeholder is replaced, the scan resumes after its
        // closing brace.
        if (index >= 0 && index < arguments.size()) {
            result += arguments[index];
            i = close;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace

Localisation::Localisation(LocalisationSetup setup, std::shared_ptr<Preferences> preferences,
                           const QLocale& device)
    : m_setup(std::move(setup)), m_preferences(std::move(preferences)) {
    // An empty saved value counts as none, so the device locale decides.
    const std::optional<std::string> saved = m_preferences->text(kLocaleKey);
    const QString candidate =
        saved && !saved->empty() ? QString::fromStdString(*saved) : device.name();
    const QString match = supportedMatch(candidate);
    m_language = match.isEmpty() ? m_setup.fallbackLanguage : match;
    // The fallback must be loaded first, because documentFor hands back m_fallback when the start
    // language is the fallback.
    m_fallback = load(m_setup.fallbackLanguage);
    m_current = documentFor(m_language);
}

void Localisation::setLanguage(const QString& code) {
    const QString match = supportedMatch(code);
    if (match.isEmpty()) {
        log::debug("Localisation", "Language " + code.toStdString() + " is not supported");
        return;
    }
    // The choice is saved even when it is unchanged, so an explicit choice beats the device locale
    // on the next start.
    m_preferences->setText(kLocaleKey, match.toStdString());
    if (match == m_language) {
        return;
    }
    m_language = match;
    m_current = documentFor(m_language);
    // Before the screens hear of it, so what they write again is in the new locale.
    if (m_qtTranslations) {
        applyToQt();
    }
    emit m_changes.languageChanged(m_language);
}

Localisation::~Localisation() = default;

void Localisation::driveQtLanguage() {
    m_qtTranslations = std::make_unique<QtTranslations>();
    // Applies the current language at once; later changes reach Qt through setLanguage.
    applyToQt();
}

void Localisation::applyToQt() {
    QLocale::setDefault(locale());
    m_qtTranslations->switchTo(m_language);
    // Widgets take the default locale when they are made; the application hands the new one to
    // those that already stand.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QEvent changed(QEvent::LocaleChange);
        QCoreApplication::sendEvent(application, &changed);
    }
}

void Localisation::retranslateWith(QObject* owner, std::function<void()> retranslate) const {
    // Runs once now so the owner starts out translated. Qt drops the connection when owner is
    // destroyed, because owner is its context object.
    retranslate();
    QObject::connect(&m_changes, &LanguageChanges::languageChanged, owner,
                     [retranslate = std::move(retranslate)] { retranslate(); });
}

QString Localisation::lookup(const QString& key, std::optional<long long> count,
                             const QStringList& arguments) const {
    if (m_lookupObserver) {
        m_lookupObserver(key);
    }
    auto found = m_current.constFind(key);
    if (found == m_current.constEnd()) {
        found = m_fallback.constFind(key);
        if (found == m_fallback.constEnd()) {
            return key;
        }
    }
    // A plain text is filled in directly; only plural-form objects go on to the count.
    if (!found->isObject()) {
        return substitute(found->toString(), arguments);
    }
    const QJsonObject forms = found->toObject();
    // Without a count, a text of plural forms counts by its first argument.
    if (!count && !arguments.isEmpty()) {
        bool isNumber = false;
        // For example, tr("x.items", 3) passes "3" as {0}, so the count 3 picks "other". A first
        // argument that is not a number leaves the form at "other".
        const long long first = arguments.front().toLongLong(&isNumber);
        if (isNumber) {
            count = first;
        }
    }
    const QString category = count ? pluralCategory(*count) : QString("other");
    // A missing category such as "one" falls back to "other", which isPluralForms requires.
    return substitute(forms.value(category).toString(forms.value("other").toString()), arguments);
}

// The supported code for a code such as "de", "de_DE" or "de-AT"; empty when none fits.
QString Localisation::supportedMatch(const QString& code) const {
    // Hyphens become underscores, and the part before the first underscore is the bare language:
    // "de-AT" gives "de". For each supported entry in list order, the full code and the bare
    // language are both tried, so the earliest entry that fits wins.
    const QString language = QString(code).replace('-', '_').section('_', 0, 0);
    for (const QString& supported : m_setup.supportedLanguages) {
        if (supported.compare(code, Qt::CaseInsensitive) == 0 ||
            supported.compare(language, Qt::CaseInsensitive) == 0) {
            return supported;
        }
    }
    return {};
}

Localisation::Document Localisation::documentFor(const QString& language) const {
    return language == m_setup.fallbackLanguage ? m_fallback : load(language);
}

Localisation::Document Localisation::load(const QString& language) const {
    Document document;
    std::filesystem::path path;
    try {
        // pathInFolder throws UnsafeFileName for a code it rejects as a file name; an empty
        // document is returned in that case.
        path = pathInFolder(m_setup.translationsFolder, language.toStdString() + ".json");
    } catch (const UnsafeFileName& error) {
        log::debug("Localisation", "Language code is no file name", error.what());
        return document;
    }
    QFile file(toQString(path));
    QJsonParseError error;
    // A file that cannot be opened gives a null document, which fails the object check just as a
    // parse error does.
    const QJsonDocument json = file.open(QIODevice::ReadOnly)
                                   ? QJsonDocument::fromJson(file.readAll(), &error)
                                   : QJsonDocument();
    if (!json.isObject()) {
        log::debug("Localisation", "Could not read the translations " + pathToUtf8(path),
                   file.isOpen() ? error.errorString().toStdString() : "file not found");
        return document;
    }
    flatten(json.object(), {}, document);
    return document;
}

}  // namespace trainer
