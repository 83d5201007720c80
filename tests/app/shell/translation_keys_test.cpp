// Every text key written in the screens' code has English and German wording, and both language
// files hold the same keys. (Keys formed at run time are checked as the screen tests look them
// up: the screen fixture fails a test on any key that either language lacks.)

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "domain/support/json_reading.h"

namespace trainer {
namespace {

const QString kSourceDir = TRAINER_SOURCE_DIR;

// As the texts read them: "other" and nothing but plural categories with texts, so a group of
// texts may hold a key named "other" of its own.
bool isPluralForms(const QJsonObject& object) {
    static const QStringList categories = {"zero", "one", "two", "few", "many", "other"};
    if (!object.contains("other")) {
        return false;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!categories.contains(it.key()) || !it.value().isString()) {
            return false;
        }
    }
    return true;
}

void collectKeys(const QJsonObject& object, const QString& prefix, QSet<QString>& keys) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = prefix.isEmpty() ? it.key() : prefix + "." + it.key();
        if (it.value().isObject() && !isPluralForms(it.value().toObject())) {
            collectKeys(it.value().toObject(), key, keys);
        } else {
            keys.insert(key);
        }
    }
}

QSet<QString> keysOf(const QString& language) {
    QFile file(kSourceDir + "/assets/translations/" + language + ".json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    QSet<QString> keys;
    collectKeys(document.object(), {}, keys);
    return keys;
}

// String literals in the app's sources shaped like text keys: dotted segments, the first in
// lower camel case, that name no file.
QSet<QString> keysWrittenInCode() {
    static const QRegularExpression literal(R"re("([a-z][A-Za-z0-9]*(?:\.[A-Za-z0-9_]+)+)")re");
    static const QRegularExpression fileName(R"(\.(json|csv|png|html|enc|mm|svg|pdf|ttf|lock)$)");
    static const QRegularExpression datePattern(R"(^[dMyHhms]+(\.[dMyHhms]+)+$)");
    QSet<QString> keys;
    QDirIterator files(kSourceDir + "/src/app", {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto& match : literal.globalMatch(text)) {
            if (!fileName.match(match.captured(1)).hasMatch() &&
                !datePattern.match(match.captured(1)).hasMatch()) {
                keys.insert(match.captured(1));
            }
        }
    }
    return keys;
}

TEST(TranslationKeys, BothLanguagesHoldTheSameKeys) {
    const QSet<QString> english = keysOf("en");
    const QSet<QString> german = keysOf("de");
    for (const QString& key : english - german) {
        ADD_FAILURE() << "no German text for " << key.toStdString();
    }
    for (const QString& key : german - english) {
        ADD_FAILURE() << "no English text for " << key.toStdString();
    }
}

TEST(TranslationKeys, EveryKeyInTheCodeIsTranslated) {
    const QSet<QString> english = keysOf("en");
    const QSet<QString> used = keysWrittenInCode();
    EXPECT_GT(used.size(), 50);
    for (const QString& key : used) {
        EXPECT_TRUE(english.contains(key)) << "no text for " << key.toStdString();
    }
}

}  // namespace
}  // namespace trainer
