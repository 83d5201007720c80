// The marks that tell a control's state, measured on the screens that show them in both themes:
// the selected tab of the start screen, the tracks and tick marks of the sliders, buttons
// that are switched off, and the focus on a flat button.

#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <any>
#include <array>
#include <functional>
#include <map>
#include <ostream>

#include "app/run/run_routes.h"
#include "app/shell/app_theme.h"
#include "app/widgets/contrast.h"
#include "app/widgets/icon_button.h"
#include "domain/content/quiz_keys.h"
#include "tests/app/run/run_fixture.h"
#include "tests/app/support/recorded_runs.h"
#include "tests/app/support/widget_probes.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

// Light comes first, then dark, as pointers to the themes' shared instances.
std::array<const ThemeData*, 2> bothThemes() {
    return {&AppTheme::lightTheme(), &AppTheme::darkTheme()};
}

const char* themeName(const ThemeData& theme) {
    return theme.isDark ? "dark" : "light";
}

class ControlMarksTest : public testing::RunFixture {
protected:
    // Every test here measures pixels on a host of this fixed size.
    ControlMarksTest() { host.resize(1000, 760); }
    ~ControlMarksTest() override { AppTheme::apply(*qApp, AppTheme::lightTheme()); }

    // Every screen is pushed above the shipped quiz's dashboard, so it sits in a stack with the
    // dashboard under it; a failed ASSERT here ends only this helper, not the calling test.
    void open(const std::string& location, std::any argument) {
        router.go("/quiz-dashboard", testing::shippedQuiz());
        settle();
        router.push(location, std::move(argument));
        settle();
        ASSERT_EQ(router.location(), location);
    }
    // Settling after apply lets the screens repaint before their pixels are read.
    void showTheme(const ThemeData& theme) {
        AppTheme::apply(*qApp, theme);
        settle();
    }
    // Both preconditions must hold, or the two ratios would compare buttons in the same state.
    static void expectSwitchedOff(QWidget& off, QWidget& working, const QColor& ground) {
        ASSERT_FALSE(off.isEnabled()) << off.objectName().toStdString();
        ASSERT_TRUE(working.isEnabled()) << working.objectName().toStdString();
        const testing::SwitchedOffLook look = testing::switchedOffLook(off, working, ground);
        EXPECT_GE(look.fromWorking, kGraphicContrast)
            << off.objectName().toStdString() << " looks like "
            << working.objectName().toStdString();
        EXPECT_GE(look.fromGround, kGraphicContrast)
            << off.objectName().toStdString() << " can no longer be read";
    }
};

TEST_F(ControlMarksTest, SelectedStartTabStandsOutFromTheOtherInBothThemes) {
    open("/start-quiz", testing::shippedQuiz());
    auto* tabs = find<QTabBar>("startQuizTabs");
    ASSERT_NE(tabs, nullptr);
    // A tab's lower edge, where the chosen one is marked.
    const auto lowerEdge = [tabs](int index) {
        const QRect tab = tabs->tabRect(index);
        return QRect(tab.left(), tab.bottom() - 2, tab.width(), 3);
    };
    for (const ThemeData* theme : bothThemes()) {
        SCOPED_TRACE(themeName(*theme));
        showTheme(*theme);
        const QColor ground = theme->headerBackground;
        const QColor chosen = testing::mostContrastingPixel(*tabs, ground, lowerEdge(0));
        const QColor other = testing::mostContrastingPixel(*tabs, ground, lowerEdge(1));
        EXPECT_GE(contrastRatio(chosen, ground), kGraphicContrast) << chosen.name().toStdString();
        // The chosen tab's mark must stand out from the ground and also from the other tab's lower
        // edge.
        EXPECT_GE(contrastRatio(chosen, other), kGraphicContrast)
            << chosen.name().toStdString() << " beside " << other.name().toStdString();
    }
    saveScreenshots("start-quiz-tabs");
}

TEST_F(ControlMarksTest, TimeButtonsThatCannotStepLookSwitchedOffInBothThemes) {
    open("/training-settings", dashboardKey(testing::shippedQuiz()));
    auto* minusTen = find<IconButton>("minusTenButton");
    auto* minusOne = find<IconButton>("minusOneButton");
    ASSERT_NE(minusTen, nullptr);
    ASSERT_NE(minusOne, nullptr);
    for (const ThemeData* theme : bothThemes()) {
        SCOPED_TRACE(themeName(*theme));
        showTheme(*theme);
        // Without a limit there is nothing to take away; each glyph beside its adding twin.
        expectSwitchedOff(*minusTen, *find<IconButton>("plusTenButton"), theme->colors.background);
        expectSwitchedOff(*minusOne, *find<IconButton>("plusOneButton"), theme->colors.background);
    }
    saveScreenshots("training-settings-time-limit-switched-off");
}

TEST_F(ControlMarksTest, SubmitBeforeAnAnswerLooksSwitchedOffInBothThemes) {
    const Quiz quiz = testing::codeQuiz({5});
    openRun(quiz, {101, 102}, testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
    auto* submit = find<IconButton>("submitButton");
    ASSERT_NE(submit, nullptr);
    ASSERT_FALSE(submit->isEnabled()) << "nothing is chosen yet";
    // The same button once an answer is chosen is the working twin.
    std::map<bool, QColor> offMarks;
    for (const ThemeData* theme : bothThemes()) {
        showTheme(*theme);
        offMarks[theme->isDark] = testing::mostContrastingPixel(*submit, theme->colors.background);
    }
    saveScreenshots("quiz-submit-switched-off");
    chooseAnswers(true);
    ASSERT_TRUE(submit->isEnabled());
    for (const ThemeData* theme : bothThemes()) {
        SCOPED_TRACE(themeName(*theme));
        showTheme(*theme);
        const QColor ground = theme->colors.background;
        const QColor off = offMarks[theme->isDark];
        const QColor working = testing::mostContrastingPixel(*submit, ground);
        EXPECT_GE(contrastRatio(off, working), kGraphicContrast)
            << off.name().toStdString() << " beside " << working.name().toStdString();
        EXPECT_GE(contrastRatio(off, ground), kGraphicContrast) << off.name().toStdString();
    }
}

TEST_F(ControlMarksTest, TheFocusedBreakdownToggleIsMarkedInBothThemes) {
    const Quiz quiz = testing::shippedQuiz();
    // Statistics must exist before recordRun, which takes them through the statistics pointer.
    provideStatistics(quiz);
    const QuizResult run = testing::recordRun(quiz, {true, false, true}, *statistics, *clock);
    open("/quiz-result", ResultsRouteArgument{quiz, run, statistics, "history"});
    // The window is made active first, since the test asserts after setFocus that the toggle
    // really holds the focus.
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host, testing::kStateWaitMilliseconds));
    for (const ThemeData* theme : bothThemes()) {
        SCOPED_TRACE(themeName(*theme));
        showTheme(*theme);
        auto* toggle = find<QPushButton>("scoreBreakdownToggle");
        ASSERT_NE(toggle, nullptr);
        // The focus is given as if reached with Tab.
        toggle->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_TRUE(toggle->hasFocus());
        // The toggle spans its card and centres its text: its left end holds only the mark.
        const QRect leftEnd(0, 0, 4, toggle->height());
        const QColor ground = theme->colors.surface;
        const QColor mark = testing::mostContrastingPixel(*toggle, ground, leftEnd);
        EXPECT_GE(contrastRatio(mark, ground), kGraphicContrast) << mark.name().toStdString();
    }
}

// One slider to measure: the screen and its route argument, the slider's object name, whether it
// sits on a card and whether it has tick marks.
struct SliderPlace {
    const char* name;
    const char* location;
    // Builds the route argument afresh for each case.
    std::function<std::any()> argument;
    const char* slider;
    bool onCard;
    bool hasTicks;
};

std::ostream& operator<<(std::ostream& out, const SliderPlace& place) {
    return out << place.name;
}

class SliderMarksTest : public ControlMarksTest,
                        public ::testing::WithParamInterface<SliderPlace> {};

TEST_P(SliderMarksTest, TrackAndTickMarksStandOutFromTheirGroundInBothThemes) {
    open(GetParam().location, GetParam().argument());
    auto* slider = find<QSlider>(GetParam().slider);
    ASSERT_NE(slider, nullptr);
    for (const ThemeData* theme : bothThemes()) {
        SCOPED_TRACE(themeName(*theme));
        showTheme(*theme);
        // A slider on a card is measured against the surface colour, any other against the page
        // background.
        const QColor ground = GetParam().onCard ? theme->colors.surface : theme->colors.background;
        const testing::SliderMarks marks = testing::sliderMarks(*slider, ground);
        EXPECT_GE(contrastRatio(marks.track, ground), kGraphicContrast)
            << "track " << marks.track.name().toStdString();
        // Tick marks are measured only where the slider has them; the start screen's question
        // count has none.
        if (GetParam().hasTicks) {
            EXPECT_GE(contrastRatio(marks.ticks, ground), kGraphicContrast)
                << "tick marks " << marks.ticks.name().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sliders, SliderMarksTest,
    ::testing::Values(SliderPlace{"TrainingSettingsPassMark", "/training-settings",
                                  [] { return std::any(dashboardKey(testing::shippedQuiz())); },
                                  "passRateSlider", false, true},
                      SliderPlace{"QuizSettingsPassMark", "/edit-quiz/8", [] { return std::any(); },
                                  "passingRateSlider", true, true},
                      SliderPlace{"StartScreenQuestionCount", "/start-quiz",
                                  [] { return std::any(testing::shippedQuiz()); },
                                  "questionCountSlider", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
