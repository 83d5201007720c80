#pragma once

// The two charts of the statistics page, drawn with Qt Charts in the colours of the theme shown:
// the pie of the four answer statuses and the line of the last seven days' progress. Both draw a
// sound, empty chart when there is nothing to show.

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "domain/training/status_distribution.h"

class QChartView;

namespace trainer {

class Localisation;

struct PieSection {
    QString label;  // the share in whole percent as the language writes it, e.g. "25%"
    QColor colour;
    double share;

    bool operator==(const PieSection&) const = default;
};

// Correct, wrong, forgotten and new in that order; one grey "0%" section when every share is 0,
// so the pie is never drawn from nothing.
std::vector<PieSection> statusSections(const StatusDistribution& distribution,
                                       const Localisation& texts);

struct ValueRange {
    double min = 0.0;
    double max = 100.0;

    bool operator==(const ValueRange&) const = default;
};

// The vertical range of the progress line (values in percent): the data's own range, or 0 to
// 100 when every value is the same.
ValueRange progressRange(const std::array<double, 7>& percents);

// Object name "statusChart": 200 pixels high.
QChartView* makeStatusPie(const StatusDistribution& distribution, const Localisation& texts);
// Object name "learningProgressChart": the shares (0 to 1, oldest day first) as percent, one
// label per day under the axis, whole percents at the left, and the chart's own value labels at
// the top and the right.
QChartView* makeProgressChart(const std::array<double, 7>& shares, const QStringList& dayLabels,
                              const Localisation& texts);

}  // namespace trainer
