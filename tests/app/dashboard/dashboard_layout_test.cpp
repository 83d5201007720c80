// The dashboard of a fresh install at the window's default size and at a small one: the last card
// scrolls clear of the play button, nothing of the cards stands under it wherever the page is
// scrolled, and the rings' labels stand below the rings.

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "app/dashboard/achievement_card.h"
#include "app/dashboard/dashboard_screen.h"
#include "app/dashboard/progress_ring.h"
#include "app/widgets/floating_action_button.h"
#include "tests/app/support/covered_parts.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/app/support/window_sizes.h"

namespace trainer {
namespace {

using testing::WindowSize;

class DashboardLayoutTest : public testing::ScreenFixture,
                            public ::testing::WithParamInterface<WindowSize> {
protected:
    QRect placeOn(const QWidget* widget, const QWidget* page) const {
        return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
    }
};

TEST_P(DashboardLayoutTest, LastCardScrollsClearOfThePlayButtonAndRingLabelsSitBelowTheRings) {
    host.resize(GetParam().width, GetParam().height);
    router.go("/quiz-dashboard", testing::shippedQuiz());
    settle();
    QWidget* page = currentPage();
    ASSERT_NE(qobject_cast<DashboardScreen*>(page), nullptr);
    if (std::string(GetParam().name) == "default") {
        saveScreenshots("default-size-dashboard");
    }

    for (const char* ring : {"coverageRing", "masteryRing", "readinessRing"}) {
        const QRect circle = placeOn(find<ProgressRing>(ring), page);
        const QRect label = placeOn(find<QLabel>((std::string(ring) + "Label").c_str()), page);
        EXPECT_GE(label.top(), circle.bottom()) << ring;
        EXPECT_NEAR(label.center().x(), circle.center().x(), 4) << ring << " centred under it";
    }

    // A card squeezed below its height lets its texts run over what follows, the last card's
    // over the play button: the page scrolls instead.
    for (const QWidget* card :
         find<QWidget>("dashboardCards")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_GE(card->height(), card->sizeHint().height()) << card->objectName().toStdString();
    }

    auto* scroll = find<QScrollArea>("dashboardScroll");
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    settle();
    const QRect lastCard = placeOn(find<AchievementCard>("achievementCard"), page);
    const QRect play = placeOn(find<FloatingActionButton>("playButton"), page);
    ASSERT_TRUE(find<FloatingActionButton>("playButton")->isVisible());
    EXPECT_FALSE(lastCard.intersects(play))
        << "card " << lastCard.top() << "-" << lastCard.bottom() << ", button from " << play.top();
}

TEST_P(DashboardLayoutTest, NoLabelOrControlOfTheCardsStandsUnderThePlayButtonWhereverScrolled) {
    host.resize(GetParam().width, GetParam().height);
    router.go("/quiz-dashboard", testing::shippedQuiz());
    settle();
    ASSERT_TRUE(find<FloatingActionButton>("playButton")->isVisible());
    QScrollBar* bar = find<QScrollArea>("dashboardScroll")->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the cards scroll at this size";
    for (const int position : {bar->minimum(), bar->maximum()}) {
        bar->setValue(position);
        settle();
        saveScreenshots(QString("dashboard-play-button-%1-size-%2")
                            .arg(GetParam().name, position == 0 ? "top" : "end"));
        const QRect play = testing::onScreen(find<FloatingActionButton>("playButton"));
        EXPECT_EQ(
            testing::partsUnder(play, {find<QWidget>("dashboardCards")}).join(", ").toStdString(),
            "")
            << "scrolled to " << position << " of " << bar->maximum();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, DashboardLayoutTest, testing::defaultAndSmallWindows(),
                         testing::windowSizeName);

}  // namespace
}  // namespace trainer
