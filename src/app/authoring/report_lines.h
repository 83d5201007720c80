#pragma once

// The rejected rows of an import report as a list that costs what it shows: a model over the
// error lines (each "• " and the line, also what a screen reader reads), a delegate that paints
// each line wrapped in the error colour, and the view, laid out at once, as high as its lines up
// to a limit and scrolling beyond it.

#include <QListView>
#include <QStyledItemDelegate>
#include <optional>
#include <string>
#include <vector>

#include "app/widgets/record_list_model.h"
#include "app/widgets/wrapped_text_heights.h"

namespace trainer {

class ReportLinesModel : public RecordListModel<std::string> {
    Q_OBJECT
public:
    ReportLinesModel(std::vector<std::string> lines, QObject* parent = nullptr);

private:
    QVariant recordData(const std::string& line, int, int role) const override;
};

class ReportLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kLineGap = 6;  // between two lines, as a column spaces labels

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool digitsShareOneWidth(const QFont& font) const;
    QString measuredForm(const QFont& font, QString text) const;

    mutable WrappedTextHeights m_heights;
    mutable std::optional<QFont> m_digitsFont;
    mutable bool m_digitsShareOneWidth = false;
};

class ReportLinesView : public QListView {
    Q_OBJECT
public:
    static constexpr int kMostHeight = 360;

    // Takes the lines as its child.
    explicit ReportLinesView(ReportLinesModel* lines, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void updateGeometries() override;

private:
    int m_laidOutHeight = -1;
};

}  // namespace trainer
