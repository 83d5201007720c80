#include "app/shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "domain/support/log.h"

namespace trainer {

QtTranslations::QtTranslations(QString folder) : m_folder(std::move(folder)) {}

QString QtTranslations::defaultFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void QtTranslations::switchTo(const QString& language) {
    const QString name = "qtbase_" + language;
    auto next = std::make_unique<QTranslator>();
    if (!next->load(name, m_folder)) {
        log::debug("Localisation",
                   "No Qt translations " + name.toStdString() + " in " + m_folder.toStdString());
        next.reset();
    }
    // The catalogue of the language before goes in any case, so none of its texts stay.
    if (m_installed) {
        QCoreApplication::removeTranslator(m_installed.get());
    }
    m_installed = std::move(next);
    if (m_installed) {
        QCoreApplication::installTranslator(m_installed.get());
    }
}

}  // namespace trainer
