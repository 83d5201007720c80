#pragma once

// The page of "/start" in a single-quiz edition: a spinner while the fixed quiz is found and
// built, then that quiz's dashboard in its place.

#include "app/shell/screen.h"

namespace trainer {

class DashboardScreen;
class FixedQuizHandOver;

class StartPage : public Screen {
    Q_OBJECT
public:
    explicit StartPage(ScreenContext& context, QWidget* parent = nullptr);

    // The dashboard once the quiz is built, else none.
    DashboardScreen* dashboard() const { return m_dashboard; }
    FixedQuizHandOver* handOver() const { return m_handOver; }

private:
    FixedQuizHandOver* m_handOver;
    DashboardScreen* m_dashboard = nullptr;
};

}  // namespace trainer
