/*
 * Checks RecordListModel through WordsModel, whose recordData shows a record with its row and
 * counts how often it is called. The tests cover row counts and lookup, indexes that outlive a
 * shorter set of records, the reset signals of setRecords, and the dataChanged range of
 * retranslate.
 */
#include "app/widgets/record_list_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <string>

namespace trainer {
namespace {

// A model whose rows show their record and row number, "b@1".
class WordsModel : public RecordListModel<std::string> {
public:
    // Mutable because recordData is const; it lets a test prove that no record was read.
    mutable int asked = 0;  // how often a record was asked for

private:
    QVariant recordData(const std::string& word, int row, int role) const override {
        ++asked;
        return role == Qt::DisplayRole ? QString::fromStdString(word + "@" + std::to_string(row))
                                       : QVariant();
    }
};

TEST(RecordListModel, ShowsEachRecordWithItsRowAndHasNoChildRows) {
    WordsModel model;
    model.setRecords({"a", "b", "c"});
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(1).data().toString(), "b@1");
    EXPECT_EQ(model.recordAt(2), "c");
    // A valid index given as parent yields no rows, so views treat the model as a flat list.
    EXPECT_EQ(model.rowCount(model.index(0)), 0) << "a list row has no rows below it";
}

// A view may still hold an index from before the rows were set again, fewer this time.
TEST(RecordListModel, IndexKeptFromLongerRowsShowsNothing) {
    WordsModel model;
    model.setRecords({"a", "b", "c"});
    const QModelIndex kept = model.index(2);
    // Row 2 no longer exists after this, so data must refuse the kept index without calling
    // recordData.
    model.setRecords({"a"});
    model.asked = 0;
    EXPECT_FALSE(model.data(kept, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_EQ(model.asked, 0) << "no record is read for a row that is not there";
}

TEST(RecordListModel, SettingRecordsResetsTheRowsOnce) {
    WordsModel model;
    model.setRecords({"a", "b"});
    QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    int rowsWhenAboutToReset = -1;
    // Connected after the spies, this lambda reads the row count while the reset is being
    // announced; it must still be the old 2.
    QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset,
                     [&] { rowsWhenAboutToReset = model.rowCount(); });
    model.setRecords({"x", "y", "z"});
    EXPECT_EQ(aboutToReset.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(rowsWhenAboutToReset, 2) << "the old rows are still there to let go of";
    EXPECT_EQ(model.index(2).data().toString(), "z@2");
}

TEST(RecordListModel, RetranslateAsksForEveryRowAgainAndForNoneWhenEmpty) {
    WordsModel model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.retranslate();
    EXPECT_EQ(changed.count(), 0) << "no rows, nothing to ask for";

    model.setRecords({"a", "b", "c"});
    model.retranslate();
    // One dataChanged covers rows 0 to 2, the whole list, instead of one signal per row.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 0);
    EXPECT_EQ(changed[0][1].value<QModelIndex>().row(), 2);
}

}  // namespace
}  // namespace trainer
