/*
 * Builds the card for one import result: a heading row with the outcome mark and the import's
 * message, a divider, and one wrapped line per detail. Only when rows were rejected does it add a
 * heading and a list of those rows. The helpers make each widget, and the constructor stacks them
 * in the card's column from top to bottom.
 */
#include "app/authoring/import_report_card.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/authoring/report_lines.h"
#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/widgets/divider.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/status_colors.h"

namespace trainer {
namespace {

// Makes a wrapped label in plain text format, so text taken from an imported file is not read as
// rich text. A role sets the theme's text style property; without one the label keeps the default
// style.
QLabel* line(const std::string& text, const char* name, const char* role = nullptr) {
    auto* label = new QLabel(QString::fromStdString(text));
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (role != nullptr) {
        label->setProperty(textRole::kProperty, role);
    }
    return label;
}

// Success only when no row was rejected; rejected rows beside imported ones are a warning.
GlyphLabel* outcomeMark(const ImportResult& result) {
    // A failed import gets the error mark whether or not it also lists rejected rows.
    if (!result.success) {
        auto* mark = new GlyphLabel(Icon::ErrorOutline, 24);
        mark->setObjectName("importFailed");
        mark->setThemeColor(errorColor);
        return mark;
    }
    const bool rejectedRows = !result.errors.empty();
    auto* mark = new GlyphLabel(rejectedRows ? Icon::Warning : Icon::CheckCircle, 24);
    mark->setObjectName(rejectedRows ? "importWarning" : "importSucceeded");
    if (rejectedRows) {
        mark->setThemeColor(warningColor);
    } else {
        mark->setColor(statusColors::correct);
    }
    return mark;
}

}  // namespace

ImportReportCard::ImportReportCard(const ImportResult& result, const Localisation& localisation,
                                   QWidget* parent)
    : Card(parent) {
    setObjectName("importReport");
    auto* heading = new QHBoxLayout;
    heading->addWidget(outcomeMark(result));
    // Stretch factor 1 gives the message all the width left beside the 24-pixel mark.
    heading->addWidget(line(result.message, "importMessage", textRole::title), 1);
    column()->addLayout(heading);

    column()->addWidget(makeDivider());
    for (const std::string& detail : result.details) {
        column()->addWidget(line(detail, "importDetail"));
    }
    // Without rejected rows the card ends after the details, with no errors heading or empty list.
    if (result.errors.empty()) {
        return;
    }
    auto* errorsHeading = new QLabel(localisation.tr("importQuestions.errors.title"));
    errorsHeading->setObjectName("importErrorsHeading");
    errorsHeading->setProperty(textRole::kProperty, textRole::error);
    column()->addSpacing(8);
    column()->addWidget(errorsHeading);
    auto* errorLines = new ReportLinesView(new ReportLinesModel(result.errors));
    errorLines->setObjectName("importErrorLines");
    column()->addWidget(errorLines);
}

}  // namespace trainer
