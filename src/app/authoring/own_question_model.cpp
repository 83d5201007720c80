#include "app/authoring/own_question_model.h"

namespace trainer {

void OwnQuestionModel::setRows(std::vector<Row> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const Question& OwnQuestionModel::questionAt(int row) const {
    return *m_rows.at(static_cast<std::size_t>(row)).question;
}

int OwnQuestionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant OwnQuestionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return m_rows[row].title;
        case kCategoryLineRole:
            return m_rows[row].categoryLine;
        default:
            return {};
    }
}

}  // namespace trainer
