#pragma once

// The rows of a leaderboard table as a list that costs what it shows: a model over the entries in
// stored order (each row's rank and total in words, also what a screen reader reads) and a
// delegate that paints each row: the rank mark, the four score parts and the total in bold, the
// first row's mark and total standing out.

#include <QStyledItemDelegate>
#include <functional>

#include "app/widgets/record_list_model.h"
#include "domain/training/leaderboard_entry.h"

namespace trainer {

class LeaderboardRowsModel : public RecordListModel<LeaderboardEntry> {
    Q_OBJECT
public:
    enum Role {
        kRankRole = Qt::UserRole + 1,  // "1" for the first row
        kPartsRole,                    // the parts' values as shown, "+40", in the order shown
        kTotalRole,                    // the sum of the parts
    };
    // The row's words in the interface language, from its rank and total.
    using RowText = std::function<QString(int rank, int total)>;

    explicit LeaderboardRowsModel(RowText rowText, QObject* parent = nullptr);

private:
    QVariant recordData(const LeaderboardEntry& entry, int row, int role) const override;

    RowText m_rowText;
};

class LeaderboardRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace trainer
