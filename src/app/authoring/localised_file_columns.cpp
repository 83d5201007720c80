#include "app/authoring/localised_file_columns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace trainer {

QVariant LocalisedFileColumns::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const int column = index.column();
    if (role != Qt::DisplayRole || !files || (column != kSizeColumn && column != kDateColumn)) {
        return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex file = mapToSource(index);
    // The default locale follows the interface language.
    if (column == kDateColumn) {
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    }
    // A folder shows no size, as in the file model.
    return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
}

}  // namespace trainer
