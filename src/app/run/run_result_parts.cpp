/*
 * Builds the widgets that show a run's result: the pass banner, one labelled points line, and the
 * table of the score's four parts. scoreParts pairs each QuizScore field with an object name and a
 * translation key, in the order they appear on screen. Each builder returns a new widget with no
 * parent, so the caller must add it to a layout to give it an owner.
 */
#include "app/run/run_result_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

#include "app/run/run_colors.h"
#include "app/run/run_texts.h"
#include "app/shell/app_theme.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/status_colors.h"

namespace trainer {

std::array<ScorePart, 4> scoreParts(const QuizScore& score) {
    // The outer braces initialise std::array's inner C array. Each inner brace builds one
    // ScorePart in member order: objectName, labelKey, points.
    return {{{"baseScore", "results.baseScore", score.baseScore},
             {"streakBonus", "results.streakBonus", score.streakBonus},
             {"timeBonus", "results.timeBonus", score.timeBonus},
             {"difficultyBonus", "results.difficultyBonus", score.difficultyBonus}}};
}

QWidget* makePassBanner(bool passed, const QString& text, int textPixelSize) {
    const QColor colour = passed ? statusColors::correct : statusColors::wrong;
    auto* banner = new QWidget;
    banner->setObjectName("passBanner");
    // A plain QWidget paints no style-sheet background without WA_StyledBackground, so the tint
    // and the rounded corners would not appear.
    banner->setAttribute(Qt::WA_StyledBackground);
    // The object-name selector keeps this background rule from cascading to the mark and the label
    // inside the banner. The background is derived from the theme's surface colour and the status
    // colour with a factor of 0.1.
    banner->setStyleSheet(
        QStringLiteral("QWidget#passBanner { background: %1; border-radius: 8px; }")
            .arg(overlay(AppTheme::current().colors.surface, colour, 0.1).name()));
    auto* mark = new GlyphLabel(passed ? Icon::CheckCircle : Icon::Cancel, 24);
    mark->setColor(colour);
    auto* label = new QLabel(text);
    label->setObjectName("passBannerText");
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: 700; font-size: %2px;")
                             .arg(colour.name())
                             .arg(textPixelSize));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(12, 12, 12, 12);
    row->addWidget(mark);
    // With stretch 1, the wrapped text takes all the width left after the 24-pixel mark.
    row->addWidget(label, 1);
    banner->setAccessibleName(text);
    return banner;
}

QWidget* makeScoreLine(const QString& objectName, const QString& label, int points) {
    auto* line = new QWidget;
    line->setObjectName(objectName);
    auto* name = new QLabel(label);
    name->setObjectName("scoreLineLabel");
    name->setProperty(textRole::kProperty, textRole::body);
    auto* value = new QLabel(pointsText(points));
    value->setObjectName("scoreLineValue");
    value->setProperty(textRole::kProperty, textRole::body);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 2, 0, 2);
    // The stretch on the name pushes the points to the right edge of the line.
    row->addWidget(name, 1);
    row->addWidget(value);
    return line;
}

}  // namespace trainer
