/*
 * Shows a run's four score parts in a row and sums them, both from the one table that scoreParts
 * returns. A part added to the table therefore appears in the row and counts in the total alike.
 */
#include "app/widgets/score_parts_row.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/widgets/glyph_label.h"

namespace trainer {

const std::array<ScorePart, 4>& scoreParts() {
    // Built once, at the first call, and kept for the program's life; each value is a pointer to a
    // member, read as entry.*part.value.
    static const std::array<ScorePart, 4> parts{{
        {Icon::Quiz, QColor(0xFF2196F3), &LeaderboardEntry::baseScore, "baseScore"},
        {Icon::Whatshot, QColor(0xFFFF9800), &LeaderboardEntry::streakBonus, "streakBonus"},
        {Icon::Timer, QColor(0xFF4CAF50), &LeaderboardEntry::timeBonus, "timeBonus"},
        {Icon::TrendingUp, QColor(0xFF9C27B0), &LeaderboardEntry::difficultyBonus,
         "difficultyBonus"},
    }};
    return parts;
}

ScorePartsRow::ScorePartsRow(const LeaderboardEntry& entry, const QString& totalName,
                             int totalPixelSize, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (const ScorePart& part : scoreParts()) {
        auto* glyph = new GlyphLabel(part.icon, 20);
        glyph->setColor(part.color);
        auto* value = new QLabel("+" + QString::number(entry.*part.value));
        value->setObjectName(part.name);
        row->addWidget(glyph);
        row->addWidget(value);
    }
    // The stretch pushes the total to the right end: with parts 80, 10, 5 and 5 the row reads +80
    // +10 +5 +5, then 100.
    row->addStretch();
    auto* total = new QLabel(QString::number(sumOf(entry)));
    total->setObjectName(totalName);
    total->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: 700;").arg(totalPixelSize));
    row->addWidget(total);
}

int ScorePartsRow::sumOf(const LeaderboardEntry& entry) {
    int sum = 0;
    for (const ScorePart& part : scoreParts()) {
        sum += entry.*part.value;
    }
    return sum;
}

}  // namespace trainer
