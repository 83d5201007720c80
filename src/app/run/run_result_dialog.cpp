/*
 * Builds the end-of-run dialog from the finished session and a precomputed tally. It shows a
 * title, a pass banner when a pass mark is set, the correct-count line, each score part, the total
 * and two buttons. The tally's numbers are shown as given and are not recomputed from the session.
 * The constructor only lays out widgets; the two buttons are held as members and it connects
 * neither.
 */
#include "app/run/run_result_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/run/run_result_parts.h"
#include "app/run/run_texts.h"
#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/widgets/divider.h"
#include "app/widgets/push_button.h"
#include "app/widgets/status_colors.h"

namespace trainer {
namespace {

// Wide enough for the score lines to read as a table, at the screens' type sizes.
constexpr int kWidth = 440;
// As high as a page's main button.
constexpr int kButtonHeight = 44;

}  // namespace

RunResultDialog::RunResultDialog(const QuizResult& session, const RunTally& tally,
                                 double percentageToPass, const Localisation& texts,
                                 QWidget* parent)
    : QDialog(parent),
      m_dashboard(new PushButton(texts.tr("results.backToDashboard"))),
      m_results(new PushButton(texts.tr("results.viewResults"))) {
    setObjectName("resultDialog");
    const QString title = texts.tr("results.title");
    setWindowTitle(title);
    setAccessibleName(title);
    setMinimumWidth(kWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    auto* heading = new QLabel(title);
    heading->setObjectName("resultDialogTitle");
    heading->setProperty(textRole::kProperty, textRole::title);
    column->addWidget(heading);
    // Only a positive pass mark shows the banner. The failed text shows the mark as a real number
    // in the current language's format.
    if (percentageToPass > 0) {
        const QString verdict =
            session.passed
                ? texts.tr("results.passed")
                : texts.tr("results.failed", realText(percentageToPass, texts.language()));
        column->addWidget(makePassBanner(session.passed, verdict, 16));
    }
    auto* correct = new QLabel(texts.tr("results.correctOutOf", tally.correct, tally.answered,
                                        tally.total, tally.percentage));
    correct->setObjectName("correctOutOf");
    correct->setProperty(textRole::kProperty, textRole::body);
    correct->setWordWrap(true);
    column->addWidget(correct);

    // A session without a score uses a default QuizScore, so the parts and total are still listed.
    const QuizScore score = session.quizScore.value_or(QuizScore{});
    for (const ScorePart& part : scoreParts(score)) {
        column->addWidget(makeScoreLine(part.objectName, texts.tr(part.labelKey), part.points));
    }
    column->addWidget(makeDivider());
    auto* total = new QLabel(QString::number(score.total()));
    total->setObjectName("totalScore");
    total->setAccessibleName(texts.tr("results.totalScore"));
    total->setAlignment(Qt::AlignCenter);
    // session.passed alone picks the colour, even when no pass mark was set; otherwise the
    // palette's window text colour is used.
    const QColor totalColour =
        session.passed ? statusColors::correct : palette().color(QPalette::WindowText);
    total->setStyleSheet(
        QStringLiteral("font-size: 48px; font-weight: 700; color: %1;").arg(totalColour.name()));
    column->addWidget(total);

    m_dashboard->setObjectName("backToDashboardButton");
    m_dashboard->setProperty("secondary", true);
    m_results->setObjectName("viewResultsButton");
    m_results->setProperty("primary", true);
    // As the dialog's default button, the results button is the one Enter activates.
    m_results->setDefault(true);
    // Both buttons get the same minimum height of a page's main button.
    for (QPushButton* button : {m_dashboard, m_results}) {
        button->setMinimumHeight(kButtonHeight);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    buttons->addWidget(m_dashboard);
    buttons->addWidget(m_results);
    column->addLayout(buttons);
}

}  // namespace trainer
