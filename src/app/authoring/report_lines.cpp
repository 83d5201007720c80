#include "app/authoring/report_lines.h"

#include <QAbstractItemView>
#include <QPainter>

#include "app/shell/app_theme.h"
#include "app/shell/utf8_text.h"

namespace trainer {

ReportLinesModel::ReportLinesModel(std::vector<std::string> lines, QObject* parent)
    : QAbstractListModel(parent), m_lines(std::move(lines)) {}

int ReportLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant ReportLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    return "• " + utf8Text(m_lines[static_cast<std::size_t>(index.row())]);
}

QSize ReportLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width = std::max(view != nullptr ? view->viewport()->width() : 1, 1);
    return {width, m_heights.height(option.font, index.data().toString(), width) + kLineGap};
}

void ReportLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    painter->save();
    painter->setFont(option.font);
    painter->setPen(AppTheme::current().colors.error);
    painter->drawText(option.rect.adjusted(0, 0, 0, -kLineGap), WrappedTextHeights::kFlags,
                      index.data().toString());
    painter->restore();
}

ReportLinesView::ReportLinesView(ReportLinesModel* lines, QWidget* parent) : QListView(parent) {
    // A long report is laid out a batch at a time, the first at once. Set before the model: a
    // setting that asks for a layout while the view still lays out in one pass (the scroll
    // mode does) would measure every line at once.
    setLayoutMode(QListView::Batched);
    setItemDelegate(new ReportLineDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setResizeMode(QListView::Adjust);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lines->setParent(this);
    setModel(lines);
}

QSize ReportLinesView::sizeHint() const {
    // The layout gives the width; asking the list view for its hint would lay out every line.
    return {0, std::min(contentsSize().height(), kMostHeight)};
}

// Each laid-out batch may make the lines higher: the card then gives them more room.
void ReportLinesView::updateGeometries() {
    QListView::updateGeometries();
    const int height = std::min(contentsSize().height(), kMostHeight);
    if (height != m_laidOutHeight) {
        m_laidOutHeight = height;
        updateGeometry();
    }
}

}  // namespace trainer
