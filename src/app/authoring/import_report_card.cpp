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

}  // namespace

ImportReportCard::ImportReportCard(const ImportResult& result, const Localisation& localisation,
                                   QWidget* parent)
    : Card(parent) {
    setObjectName("importReport");
    auto* heading = new QHBoxLayout;
    auto* symbol = new GlyphLabel(result.success ? Icon::CheckCircle : Icon::ErrorOutline, 24);
    symbol->setObjectName(result.success ? "importSucceeded" : "importFailed");
    if (result.success) {
        symbol->setColor(statusColors::correct);
    } else {
        symbol->setThemeColor(errorColor);
    }
    heading->addWidget(symbol);
    heading->addWidget(line(result.message, "importMessage", textRole::title), 1);
    column()->addLayout(heading);

    column()->addWidget(makeDivider());
    for (const std::string& detail : result.details) {
        column()->addWidget(line(detail, "importDetail"));
    }
    if (result.errors.empty()) {
        return;
    }
    auto* errorsHeading = new QLabel(localisation.tr("importQuestions.errors.title"));
    errorsHeading->setObjectName("importErrorsHeading");
    errorsHeading->setProperty(textRole::kProperty, textRole::error);
    column()->addSpacing(8);
    column()->addWidget(errorsHeading);
    auto* errorLines = new ReportLinesView(result.errors);
    errorLines->setObjectName("importErrorLines");
    column()->addWidget(errorLines);
}

}  // namespace trainer
