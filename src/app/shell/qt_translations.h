#pragma once

// Qt's own translations of the texts it draws itself (the file chooser, the context menus of text
// fields, standard dialog buttons), installed for one interface language at a time.

#include <QString>
#include <QTranslator>
#include <memory>

namespace trainer {

class QtTranslations {
public:
    // folder: where Qt's catalogues ("qtbase_<language>.qm") are looked for; by default the one
    // the Qt libraries were installed with.
    explicit QtTranslations(QString folder = defaultFolder());
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Installs the language's catalogue in place of the one before. Without a catalogue for it
    // (English needs none, and a machine may lack them all) Qt draws its built-in English texts.
    void switchTo(const QString& language);
    // Whether a catalogue is installed now.
    bool installed() const { return m_installed != nullptr; }

    static QString defaultFolder();

private:
    QString m_folder;
    std::unique_ptr<QTranslator> m_installed;
};

}  // namespace trainer
