/*
 * Turns leaderboard entries into list rows and paints them. The model answers each row's roles
 * from its entry: the rank is the row number plus one, the parts are each score part's value
 * prefixed with "+", the total is their sum, and the display and screen-reader text comes from the
 * RowText callback. The delegate reads only these roles and paints, from left to right, a round
 * rank mark, one glyph and value for each score part, and the total aligned right. Every row gets
 * the same height.
 */
#include "app/pages/leaderboard_rows.h"

#include <QPainter>

#include "app/pages/page_colors.h"
#include "app/shell/app_theme.h"
#include "app/widgets/score_parts_row.h"

namespace trainer {
namespace {

constexpr int kRowPadding = 8;  // above and below each row
constexpr int kRowGap = 6;      // between two rows, as a column spaces them
// Diameter of the round rank mark; it is also the smallest height a row's content may have.
constexpr int kBadgeSize = 32;
constexpr int kBadgeGap = 16;
constexpr int kGlyphSize = 20;
constexpr int kPartGap = 6;  // as a row of labels spaces them

// Copies the base font with a pixel size and a numeric weight, where 700 is bold and 400 is
// normal.
QFont pixelFont(const QFont& base, int pixelSize, int weight) {
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

void paintRankBadge(QPainter* painter, const QRect& badge, const QString& rank, bool first,
                    const QFont& base) {
    // The first row gets an opaque amber disc; every other row gets grey at 20% opacity, so the
    // mark stays faint.
    QColor ground = first ? pageColors::amber : pageColors::grey;
    if (!first) {
        ground.setAlphaF(0.2);
    }
    // Digits on the grey disc are dark grey, brightened in the dark theme so they still show
    // against the dark ground.
    const QColor digits = AppTheme::current().isDark
                              ? AppTheme::brightenForDarkMode(pageColors::darkGrey)
                              : pageColors::darkGrey;
    painter->setPen(Qt::NoPen);
    painter->setBrush(ground);
    painter->drawEllipse(badge);
    painter->setFont(pixelFont(base, first ? 18 : 14, first ? 700 : 400));
    // The first rank is drawn in black, 18 pixels and bold, on the amber disc; the others use 14
    // pixels and normal weight.
    painter->setPen(first ? QColor(Qt::black) : digits);
    painter->drawText(badge, Qt::AlignCenter, rank);
}

}  // namespace

LeaderboardRowsModel::LeaderboardRowsModel(RowText rowText, QObject* parent)
    : RecordListModel(parent), m_rowText(std::move(rowText)) {}

QVariant LeaderboardRowsModel::recordData(const LeaderboardEntry& entry, int row, int role) const {
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            // Rows keep stored order, so the rank is the row index plus one; row 0 is reported as
            // rank 1.
            return m_rowText(row + 1, ScorePartsRow::sumOf(entry));
        case kRankRole:
            return QString::number(row + 1);
        case kPartsRole: {
            QStringList parts;
            // Each part's value is read through its member pointer and prefixed with "+", so 40
            // becomes "+40". The list keeps the order of scoreParts(), which is the order the
            // delegate paints.
            for (const ScorePart& part : scoreParts()) {
                parts << "+" + QString::number(entry.*part.value);
            }
            return parts;
        }
        case kTotalRole:
            return QString::number(ScorePartsRow::sumOf(entry));
        default:
            // Any other role gets an empty QVariant.
            return {};
    }
}

QSize LeaderboardRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex&) const {
    // The height uses the 24-pixel bold total, the largest font of any row, so every row has the
    // same height. For example, if that font is 28 pixels high, a row is max(32, 28) + 2 × 8 + 6 =
    // 50 pixels.
    const int total = QFontMetrics(pixelFont(option.font, 24, 700)).height();
    return {option.rect.width(), std::max(kBadgeSize, total) + 2 * kRowPadding + kRowGap};
}

void LeaderboardRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The painted area loses the padding at the top and the padding plus the gap at the bottom, so
    // the gap stays empty below each row.
    const QRect row = option.rect.adjusted(0, kRowPadding, 0, -kRowPadding - kRowGap);
    const int middle = row.top() + row.height() / 2;
    const bool first = index.row() == 0;
    // Saving and restoring the painter keeps the fonts, pens and brush set here from carrying over
    // to other rows.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintRankBadge(painter, QRect(row.left(), middle - kBadgeSize / 2, kBadgeSize, kBadgeSize),
                   index.data(LeaderboardRowsModel::kRankRole).toString(), first, option.font);

    const QColor text = option.palette.color(QPalette::WindowText);
    // The first row's total is 24 pixels; every other row's is 20 pixels, both bold.
    const QFont totalFont = pixelFont(option.font, first ? 24 : 20, 700);
    painter->setFont(totalFont);
    painter->setPen(text);
    painter->drawText(row, Qt::AlignRight | Qt::AlignVCenter,
                      index.data(LeaderboardRowsModel::kTotalRole).toString());

    // The parts start after the mark and a 16-pixel gap; with the row at x = 0 the first glyph
    // sits at x = 48.
    int left = row.left() + kBadgeSize + kBadgeGap;
    const QStringList values = index.data(LeaderboardRowsModel::kPartsRole).toStringList();
    for (std::size_t i = 0; i < scoreParts().size(); ++i) {
        const ScorePart& part = scoreParts()[i];
        // Each part is its glyph in the part's colour, then its value in the row font. left
        // advances by 20 + 6 after the glyph and by the text width + 6 after the value, so "+40"
        // at width 22 moves the next glyph on by 54 pixels.
        painter->setFont(iconFont(kGlyphSize));
        painter->setPen(part.color);
        painter->drawText(QRect(left, middle - kGlyphSize / 2, kGlyphSize, kGlyphSize),
                          Qt::AlignCenter, iconText(part.icon));
        left += kGlyphSize + kPartGap;
        // QStringList::value gives an empty string when the list has fewer entries than there are
        // parts.
        const QString value = values.value(static_cast<int>(i));
        painter->setFont(option.font);
        painter->setPen(text);
        const int width = option.fontMetrics.horizontalAdvance(value);
        // The value's box is one pixel wider than its measured advance.
        painter->drawText(QRect(left, row.top(), width + 1, row.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, value);
        left += width + kPartGap;
    }
    painter->restore();
}

}  // namespace trainer
