#pragma once

// The rows of the own-question list, with the filter applied: each row's question text (what
// the row shows first and what a screen reader reads) and its category line.

#include <QString>

#include "app/widgets/record_list_model.h"
#include "domain/content/question.h"

namespace trainer {

struct OwnQuestionRow {
    const Question* question;  // kept alive by the quiz the list shows
    QString title;             // the question's text
    QString categoryLine;
};

class OwnQuestionModel : public RecordListModel<OwnQuestionRow> {
    Q_OBJECT
public:
    static constexpr int kCategoryLineRole = Qt::UserRole + 1;

    using Row = OwnQuestionRow;
    using RecordListModel::RecordListModel;

    const Question& questionAt(int row) const { return *recordAt(row).question; }

private:
    QVariant recordData(const Row& row, int, int role) const override;
};

}  // namespace trainer
