#pragma once

// One line of a scored run: its base score and three bonuses, each as "+" and the value behind
// its coloured symbol, and at the right end their sum in bold.

#include <QColor>
#include <QWidget>
#include <array>

#include "app/widgets/icons.h"
#include "domain/training/leaderboard_entry.h"

namespace trainer {

// One part of a run's score: its symbol, the symbol's colour, the entry's value and the name of
// the label that shows the value.
struct ScorePart {
    Icon icon;
    QColor color;
    int LeaderboardEntry::*value;
    const char* name;
};

// Base score and the streak, time and difficulty bonuses, in the order shown.
const std::array<ScorePart, 4>& scoreParts();

class ScorePartsRow : public QWidget {
    Q_OBJECT
public:
    // The parts are named "baseScore", "streakBonus", "timeBonus" and "difficultyBonus"; the sum
    // takes totalName and is totalPixelSize high.
    ScorePartsRow(const LeaderboardEntry& entry, const QString& totalName, int totalPixelSize,
                  QWidget* parent = nullptr);

    // Base score and the streak, time and difficulty bonuses.
    static int sumOf(const LeaderboardEntry& entry);
};

}  // namespace trainer
