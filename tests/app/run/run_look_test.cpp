// How a run looks at the window's default size in both themes: the header's mark of a new
// question, a question before and after its answer, the window keeping that size from question
// to question, and the result dialog with the screens' type sizes and buttons.

#include <QLabel>
#include <QPushButton>

#include "app/run/answer_card.h"
#include "app/run/quiz_screen.h"
#include "app/run/run_result_dialog.h"
#include "app/shell/app_theme.h"
#include "app/widgets/contrast.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/status_colors.h"
#include "domain/achievements/achievement_manager.h"
#include "tests/app/run/run_fixture.h"
#include "tests/app/support/widget_probes.h"

namespace trainer {
namespace {

// The size the host window is given and must still have after every question.
constexpr int kDefaultWidth = 1000;
constexpr int kDefaultHeight = 760;

class RunLookTest : public testing::RunFixture {
protected:
    // The destructor restores the light theme, because showTheme changes it for the whole
    // application, not just this test.
    RunLookTest() { host.resize(kDefaultWidth, kDefaultHeight); }
    ~RunLookTest() override { AppTheme::apply(*qApp, AppTheme::lightTheme()); }

    // settle lets the widgets repaint before their pixels are read.
    void showTheme(const ThemeData& theme) {
        AppTheme::apply(*qApp, theme);
        settle();
    }
    // QFont reports -1 here when the size was set in points, so these checks require type set in
    // pixels.
    static int pixelSize(const QWidget* widget) { return widget->font().pixelSize(); }

    // One category holding questions 101 to 105, each with answer 1 right.
    Quiz quiz = testing::codeQuiz({5});
};

TEST_F(RunLookTest, NewQuestionMarkStandsOutFromTheHeaderInBothThemes) {
    // Question 101 has no stored answers, so the header marks it as new.
    openRun(quiz, {101, 102}, testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
    auto* mark = find<IconButton>("historyStatusMark");
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->isVisible()) << "a question without answers is new";
    for (const ThemeData* theme : {&AppTheme::lightTheme(), &AppTheme::darkTheme()}) {
        SCOPED_TRACE(theme->isDark ? "dark" : "light");
        showTheme(*theme);
        const QColor header = theme->headerBackground;
        // The pixel that differs most from the header's background is taken as the glyph's colour.
        const QColor glyph = testing::mostContrastingPixel(*mark, header);
        EXPECT_GE(contrastRatio(glyph, header), kGraphicContrast) << glyph.name().toStdString();
        EXPECT_EQ(glyph.hue(), statusColors::fresh.hue()) << "still the blue of a new question";
    }
    // On the light header, readableOn is expected to return the new-question colour unchanged.
    EXPECT_EQ(readableOn(statusColors::fresh, AppTheme::lightTheme().headerBackground),
              statusColors::fresh)
        << "the light header keeps the colour of a new question";
}

TEST_F(RunLookTest, TheWindowKeepsItsSizeFromTheFirstQuestionToTheResultDialog) {
    // Reveal is on, so each answer() call submits and presses Next. The third answer opens the
    // result dialog.
    openRun(quiz, {101, 102, 103}, testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
    const auto expectDefaultSize = [this] {
        EXPECT_EQ(host.width(), kDefaultWidth);
        EXPECT_EQ(host.height(), kDefaultHeight);
    };
    expectDefaultSize();
    for (int question = 1; question <= 3; ++question) {
        SCOPED_TRACE(question);
        answer(true);
        expectDefaultSize();
    }
    ASSERT_NE(resultDialog(), nullptr);
    expectDefaultSize();
}

TEST_F(RunLookTest, ResultDialogUsesTheScreensTypeAndButtonsAndReadsInBothThemes) {
    // With the first-start achievement already unlocked, no announcement is added to the run's
    // start.
    AchievementManager(quiz.id, documents.resultsPath(), *clock)
        .unlockAchievement(AchievementType::firstQuizStarted);
    openRun(quiz, {101, 102, 103}, testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
    saveScreenshots("default-size-question");
    // Choosing, submitting and pressing Next are done separately here, so a picture can be taken
    // between submit and Next.
    chooseAnswers(true);
    submit();
    saveScreenshots("default-size-question-answered");
    click(find<IconButton>("nextButton"));
    settle();
    // One wrong answer and two right ones end the three-question run.
    answer(false);
    answer(true);

    RunResultDialog* dialog = resultDialog();
    ASSERT_NE(dialog, nullptr);
    const auto* title = dialog->findChild<QLabel*>("resultDialogTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(pixelSize(title), 20);
    EXPECT_EQ(pixelSize(dialog->findChild<QLabel*>("correctOutOf")), 16);
    // Every score line shares the object name, so each one is checked.
    for (const QLabel* line : dialog->findChildren<QLabel*>("scoreLineLabel")) {
        EXPECT_EQ(pixelSize(line), 16) << line->text().toStdString();
    }
    EXPECT_TRUE(dialog->resultsButton()->property("primary").toBool());
    EXPECT_TRUE(dialog->dashboardButton()->property("secondary").toBool());
    EXPECT_GE(dialog->resultsButton()->height(), 40);
    EXPECT_LE(dialog->width(), kDefaultWidth);

    for (const ThemeData* theme : {&AppTheme::lightTheme(), &AppTheme::darkTheme()}) {
        SCOPED_TRACE(theme->isDark ? "dark" : "light");
        showTheme(*theme);
        const QColor ground = dialog->palette().color(QPalette::Window);
        // The total keeps the green of a passed run, large and bold.
        for (QWidget* part :
             std::initializer_list<QWidget*>{dialog->findChild<QLabel*>("correctOutOf"),
                                             dialog->dashboardButton(), dialog->resultsButton()}) {
            // The total and both buttons must reach graphic contrast against the dialog's window
            // colour in each theme.
            EXPECT_GE(contrastRatio(testing::mostContrastingPixel(*part, ground), ground),
                      kGraphicContrast)
                << part->objectName().toStdString();
        }
    }
    saveDialogScreenshots(dialog, "default-size-result-dialog");
}

}  // namespace
}  // namespace trainer
