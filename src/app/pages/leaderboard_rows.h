#pragma once

// The rows of a leaderboard table as a list that costs what it shows: a model over the entries in
// stored order (each row's rank and total in words, also what a screen reader reads) and a
// delegate that paints each row: the rank mark, the four score parts and the total in bold, the
// first row's mark and total standing out.

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <functional>
#include <vector>

#include "domain/training/leaderboard_entry.h"

namespace trainer {

class LeaderboardRowsModel : public QAbstractListModel {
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

    void setEntries(std::vector<LeaderboardEntry> entries);
    // The words are asked for again (the interface language changed).
    void retranslate();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    RowText m_rowText;
    std::vector<LeaderboardEntry> m_entries;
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
