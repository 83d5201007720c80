#pragma once

// The file chooser's list as the interface language writes sizes and dates: Qt's file model
// formats them in the system's language, which may not be the one the trainer speaks.

#include <QIdentityProxyModel>

namespace trainer {

class LocalisedFileColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The file model's columns: name, size, type, date modified.
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;

    QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace trainer
