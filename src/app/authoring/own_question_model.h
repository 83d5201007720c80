#pragma once

// The rows of the own-question list, with the filter applied: each row's question text (what
// the row shows first and what a screen reader reads) and its category line.

#include <QAbstractListModel>
#include <vector>

#include "domain/content/question.h"

namespace trainer {

class OwnQuestionModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kCategoryLineRole = Qt::UserRole + 1;

    struct Row {
        const Question* question;  // kept alive by the quiz the list shows
        QString title;             // the question's text
        QString categoryLine;
    };

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<Row> rows);
    const Question& questionAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<Row> m_rows;
};

}  // namespace trainer
