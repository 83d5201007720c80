/*
 * Builds a card of three labelled progress rings and fills them from the quiz's statistic manager.
 * The constructor lays out one ring and one caption per kRings entry, wraps them in a LoadingStack
 * and watches the manager provider. Each new async value goes to show, where showState displays
 * loading or error; once a manager arrives, it sets the rings' shares.
 */
#include "app/dashboard/quick_stats_card.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/dashboard/progress_ring.h"
#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/shell/screen_context.h"
#include "app/widgets/loading_stack.h"
#include "domain/support/log.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

struct RingKind {
    const char* labelKey;
    QColor color;
    const char* name;
};

// One entry per ring, in the order of m_rings: index 0 coverage, 1 mastery, 2 readiness. labelKey
// is translated on retranslation, and name gives the ring and its caption their object names.
const std::array<RingKind, 3> kRings{{
    {"dashboard.coverage", QColor(0xFF2196F3), "coverageRing"},
    {"dashboard.mastery", QColor(0xFF4CAF50), "masteryRing"},
    {"dashboard.readiness", QColor(0xFFFF9800), "readinessRing"},
}};

}  // namespace

QuickStatsCard::QuickStatsCard(ScreenContext& context, const QuizListItem& key, QWidget* parent)
    : TappableCard(true, parent), m_context(context), m_title(new QLabel) {
    setObjectName("quickStatsCard");
    m_title->setProperty(textRole::kProperty, textRole::title);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_title);
    auto* ringRow = new QGridLayout;
    ringRow->setVerticalSpacing(6);
    // Ring i sits in row 0 and its caption in row 1 of column i.
    for (std::size_t i = 0; i < kRings.size(); ++i) {
        m_rings[i] = new ProgressRing(kRings[i].color, context.localisation);
        m_rings[i]->setObjectName(kRings[i].name);
        m_labels[i] = new QLabel;
        m_labels[i]->setObjectName(QString(kRings[i].name) + "Label");
        m_labels[i]->setAlignment(Qt::AlignCenter);
        ringRow->addWidget(m_rings[i], 0, static_cast<int>(i), Qt::AlignCenter);
        ringRow->addWidget(m_labels[i], 1, static_cast<int>(i), Qt::AlignCenter);
    }
    layout->addLayout(ringRow);
    m_stack = new LoadingStack(content, 20);
    m_stack->setMinimumHeight(120 - 32);
    column()->addWidget(m_stack);

    context.localisation.retranslateWith(this, [this] {
        m_title->setText(m_context.localisation.tr("dashboard.quickStats.title"));
        setAccessibleName(m_title->text());
        for (std::size_t i = 0; i < kRings.size(); ++i) {
            m_labels[i]->setText(m_context.localisation.tr(kRings[i].labelKey));
        }
    });
    // Kept in m_manager; each value the provider delivers is passed to show.
    m_manager = context.state.watch(
        quizStatisticManagerProvider(key),
        [this](const AsyncValue<std::shared_ptr<QuizStatisticManager>>& manager) {
            show(manager);
        });
}

void QuickStatsCard::show(const AsyncValue<std::shared_ptr<QuizStatisticManager>>& manager) {
    if (manager.hasError()) {
        // An error is logged at debug level before showState displays it after the translated
        // prefix.
        log::debug("Dashboard: _buildQuickStatsCard Provider error: " + manager.errorMessage() +
                   "\n");
    }
    showState(*m_stack, manager, m_context.localisation.tr("dashboard.errorLoadingStats") + ": ",
              [this](const std::shared_ptr<QuizStatisticManager>& statistics) {
                  const auto& overall = statistics->latestOverallStats();
                  // Coverage comes from the core metrics. Mastery and readiness need the latest
                  // overall stats and fall back to 0 when there are none.
                  m_rings[0]->setShare(statistics->calculateCoreMetrics().knowledgeCoverage);
                  m_rings[1]->setShare(overall ? overall->masteryLevelCC : 0.0);
                  m_rings[2]->setShare(overall ? overall->examReadiness : 0.0);
              });
}

}  // namespace trainer
