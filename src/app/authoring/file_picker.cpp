/*
 * Reads a file the user picks for import and supplies the dialog picker that finds it. pickCsvFile
 * opens a Qt file dialog over the asker's window and returns at once. A choice stores its folder
 * in the shared last-folder string and passes readPickedFile's outcome to the handler. A cancel
 * passes an empty outcome. The provider makes one DialogFilePicker, with the configured path as
 * its documents folder.
 */
#include "app/authoring/file_picker.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "app/authoring/localised_file_columns.h"
#include "app/shell/platform_paths.h"
#include "domain/authoring/import_file_check.h"
#include "domain/config/app_config.h"
#include "state/state_container.h"

namespace trainer {

// Failing to open or to read gives no file, with Qt's error string in `failure`, so the caller can
// log it.
PickOutcome readPickedFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, file.errorString().toStdString()};
    }
    // One byte beyond the limit tells a file that is too large, whatever size it claims.
    const QByteArray bytes = file.read(static_cast<qint64>(kImportFileByteLimit) + 1);
    if (file.error() != QFileDevice::NoError) {
        return {std::nullopt, file.errorString().toStdString()};
    }
    if (exceedsImportLimit(static_cast<std::uint64_t>(bytes.size()))) {
        // A too-large outcome has an empty `failure`, so the caller tells it from a read error
        // only by `tooLarge`.
        return {.file = std::nullopt, .failure = {}, .tooLarge = true};
    }
    // Only the base file name is kept, without its folder.
    return {PickedFile{QFileInfo(path).fileName().toStdString(), bytes.toStdString()}, {}};
}

DialogFilePicker::DialogFilePicker(std::filesystem::path documentsFolder)
    : m_documentsFolder(toQString(documentsFolder)) {}

QString DialogFilePicker::startFolder() const {
    // A remembered folder that has since been deleted falls back to the documents folder, so the
    // dialog never starts in a missing folder.
    return !m_lastFolder->isEmpty() && QDir(*m_lastFolder).exists() ? *m_lastFolder
                                                                    : m_documentsFolder;
}

void DialogFilePicker::pickCsvFile(QWidget* asker, const Texts& texts, Handler handler) {
    auto* dialog = new QFileDialog(asker->window(), texts.title);
    dialog->setObjectName("importFileDialog");
    // The dialog deletes itself when it closes, so nothing else has to own or free it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(texts.filter);
    dialog->setProxyModel(new LocalisedFileColumns(dialog));
    // Set after the dialog is made, which restores the folder that Qt's dialogs visited last.
    dialog->setDirectory(startFolder());
    // The lambda captures the shared pointer by value, so the folder is still recorded if the
    // picker is destroyed before the user chooses.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [lastFolder = m_lastFolder](const QString& path) {
                         *lastFolder = QFileInfo(path).absolutePath();
                     });
    // Bound to the asker: a page that is gone by then gets no answer.
    QObject::connect(dialog, &QFileDialog::fileSelected, asker,
                     [handler](const QString& path) { handler(readPickedFile(path)); });
    // A cancel hands over a default outcome: no file, empty failure, `tooLarge` false.
    QObject::connect(dialog, &QFileDialog::rejected, asker, [handler] { handler({}); });
    // open() shows the dialog window-modal and returns at once; results arrive only through the
    // connections above.
    dialog->open();
}

const Provider<std::shared_ptr<FilePicker>> filePickerProvider{
    "filePickerProvider",
    [](Ref&) -> std::shared_ptr<FilePicker> {
        return std::make_shared<DialogFilePicker>(AppConfig::instance().path());
    },
    {.kept = true, .immediate = true}};

}  // namespace trainer
