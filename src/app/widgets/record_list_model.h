#pragma once

// A list model over a vector of records: the rows, their count, the reset when they are set and
// the index check; a model derived from it says only what a row shows in each role.

#include <QAbstractListModel>
#include <vector>

namespace trainer {

template <typename Record>
class RecordListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setRecords(std::vector<Record> records) {
        beginResetModel();
        m_records = std::move(records);
        endResetModel();
    }
    const Record& recordAt(int row) const { return m_records.at(static_cast<std::size_t>(row)); }
    // Texts are asked for again (the interface language changed).
    void retranslate() {
        if (!m_records.empty()) {
            emit dataChanged(index(0), index(rowCount() - 1));
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_records.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        return recordData(m_records[static_cast<std::size_t>(index.row())], index.row(), role);
    }

protected:
    // What the record in this row shows in the role; an empty value for a role it has not.
    virtual QVariant recordData(const Record& record, int row, int role) const = 0;

private:
    std::vector<Record> m_records;
};

}  // namespace trainer
