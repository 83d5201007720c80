#include "app/authoring/report_lines.h"

#include <QAbstractItemView>
#include <QPainter>

#include "app/shell/app_theme.h"
#include "app/shell/utf8_text.h"

namespace trainer {

ReportLinesModel::ReportLinesModel(std::vector<std::string> lines, QObject* parent)
    : RecordListModel(parent) {
    setRecords(std::move(lines));
}

QVariant ReportLinesModel::recordData(const std::string& line, int, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    return "• " + utf8Text(line);
}

bool ReportLineDelegate::digitsShareOneWidth(const QFont& font) const {
    if (!m_digitsFont || *m_digitsFont != font) {
        const QFontMetrics metrics(font);
        const int zero = metrics.horizontalAdvance(QChar(u'0'));
        m_digitsShareOneWidth = true;
        for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
            m_digitsShareOneWidth =
                m_digitsShareOneWidth && metrics.horizontalAdvance(QChar(digit)) == zero;
        }
        m_digitsFont = font;
    }
    return m_digitsShareOneWidth;
}

// Lines that differ only in their digits (the row numbers) wrap alike when every digit is as
// wide as the others: they are measured in one form, so a report of many lines is measured in a
// few steps and laid out at once.
QString ReportLineDelegate::measuredForm(const QFont& font, QString text) const {
    if (digitsShareOneWidth(font)) {
        for (QChar& character : text) {
            if (character >= u'1' && character <= u'9') {
                character = u'0';
            }
        }
    }
    return text;
}

QSize ReportLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width = std::max(view != nullptr ? view->viewport()->width() : 1, 1);
    const QString text = measuredForm(option.font, index.data().toString());
    return {width, m_heights.height(option.font, text, width) + kLineGap};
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
    setItemDelegate(new ReportLineDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setResizeMode(QListView::Adjust);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The model last: a setting made after it would lay the lines out once more.
    lines->setParent(this);
    setModel(lines);
}

QSize ReportLinesView::sizeHint() const {
    // The layout gives the width; asking the list view for its hint would lay out every line.
    return {0, std::min(contentsSize().height(), kMostHeight)};
}

// Once the lines are laid out, the card gives them the room they take, up to the limit.
void ReportLinesView::updateGeometries() {
    QListView::updateGeometries();
    const int height = std::min(contentsSize().height(), kMostHeight);
    if (height != m_laidOutHeight) {
        m_laidOutHeight = height;
        updateGeometry();
    }
}

}  // namespace trainer
