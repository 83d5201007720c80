#include "app/authoring/file_picker.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "state/state_container.h"

namespace trainer {
namespace {

PickOutcome readPicked(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, file.errorString().toStdString()};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {std::nullopt, file.errorString().toStdString()};
    }
    return {PickedFile{QFileInfo(path).fileName().toStdString(), bytes.toStdString()}, {}};
}

}  // namespace

void DialogFilePicker::pickCsvFile(QWidget* asker, const Texts& texts, Handler handler) {
    auto* dialog = new QFileDialog(asker->window(), texts.title);
    dialog->setObjectName("importFileDialog");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(texts.filter);
    // Bound to the asker: a page that is gone by then gets no answer.
    QObject::connect(dialog, &QFileDialog::fileSelected, asker,
                     [handler](const QString& path) { handler(readPicked(path)); });
    QObject::connect(dialog, &QFileDialog::rejected, asker, [handler] { handler({}); });
    dialog->open();
}

const Provider<std::shared_ptr<FilePicker>> filePickerProvider{
    "filePickerProvider",
    [](Ref&) -> std::shared_ptr<FilePicker> { return std::make_shared<DialogFilePicker>(); },
    {.kept = true, .immediate = true}};

}  // namespace trainer
