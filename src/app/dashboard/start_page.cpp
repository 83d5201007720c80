/*
 * Hosts a FixedQuizHandOver that starts at once. When it hands over the built quiz, a
 * DashboardScreen for that quiz is added to this page's layout and the hand-over widget is hidden.
 */
#include "app/dashboard/start_page.h"

#include <QVBoxLayout>

#include "app/dashboard/dashboard_screen.h"
#include "app/dashboard/fixed_quiz_hand_over.h"
#include "app/shell/app_router.h"

namespace trainer {

StartPage::StartPage(ScreenContext& context, QWidget* parent) : Screen(context, parent) {
    setObjectName("startPage");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_handOver =
        new FixedQuizHandOver(context, AppRouter::quizListManager(), [this](const Quiz& quiz) {
            m_dashboard = new DashboardScreen(this->context(), quiz);
            this->layout()->addWidget(m_dashboard);
            m_handOver->hide();
        });
    layout->addWidget(m_handOver);
    m_handOver->start();
}

}  // namespace trainer
