// The exam-date countdown on the dashboard: the picker stores or clears the date in the quiz's
// parameters, and the countdown follows the clock every second.

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <fstream>

#include "app/dashboard/exam_date_picker.h"
#include "app/dashboard/exam_date_widget.h"
#include "app/shell/app_router.h"
#include "app/shell/local_dates.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/training/quiz_parameters_manager.h"
#include "state/quiz_parameters_provider.h"
#include "tests/app/support/screen_fixture.h"

namespace trainer {
namespace {

// Each test begins on the shipped quiz's dashboard; `settle` lets the page finish loading before
// the test acts on it.
class ExamDateTest : public testing::ScreenFixture {
protected:
    ExamDateTest() {
        router.go("/quiz-dashboard", testing::shippedQuiz());
        settle();
    }

    // A fresh manager over the results folder and the fixture's clock reads what is on disk, so
    // the tests check what was saved, not what the widget holds.
    QuizParametersManager store() const { return {documents.resultsPath(), clock}; }
    std::optional<LocalDateTime> storedDate() const { return store().loadParameters(8).examDate; }

    // The picker is found by object name after it opens and may be null; every caller asserts
    // before using it.
    ExamDatePicker* openPicker() {
        currentPage()->findChild<ExamDateWidget*>()->openPicker();
        settle();
        return openDialog<ExamDatePicker>("examDatePicker");
    }

    // An `ASSERT` inside a void helper returns only from the helper; the calling test goes on.
    // Confirming is what stores the date.
    void pick(QDate day) {
        ExamDatePicker* picker = openPicker();
        ASSERT_NE(picker, nullptr);
        picker->calendar()->setSelectedDate(day);
        click(picker->confirmButton());
        settle();
    }

    QString countdown() const { return find<QLabel>("examCountdown")->text(); }
};

// At 09:30, the start of the day three days ahead is 2 days 14 h 30 min away. After 2 days 14 h 29
// min pass, "1 min 0 s" shows that a zero seconds part is still printed. After 59 s more only "1
// s" is left, and 2 s later the date is reached. The label follows the fixture's clock as it
// advances.
TEST_F(ExamDateTest, PickedDateIsStoredAndCountedDown) {
    EXPECT_TRUE(find<QPushButton>("setExamDateButton")->isVisible());
    const QDate today = toQDate(clock->now());
    pick(today.addDays(3));
    EXPECT_EQ(storedDate(), startOfDay(today.addDays(3)));
    EXPECT_FALSE(find<QPushButton>("setExamDateButton")->isVisible());
    EXPECT_EQ(find<QLabel>("examDateLabel")->text(),
              "Exam date: " + today.addDays(3).toString("dd.MM.yyyy"));
    // The clock stands at 09:30.
    EXPECT_EQ(countdown(), "Time until the exam: 2 days 14 h 30 min");
    saveScreenshots("dashboard-exam-date");

    advance(std::chrono::hours(2 * 24 + 14) + std::chrono::minutes(29));
    EXPECT_EQ(countdown(), "Time until the exam: 1 min 0 s");
    advance(std::chrono::seconds(59));
    EXPECT_EQ(countdown(), "Time until the exam: 1 s");
    advance(std::chrono::seconds(2));
    EXPECT_EQ(countdown(), "Time until the exam: The exam date has been reached");
}

// Two days ahead leaves 1 day 14 h 30 min and takes the singular; three days ahead leaves 2 days
// and the plural.
TEST_F(ExamDateTest, GermanCountdownSaysTagForOneDayAndTageForMore) {
    setLanguage("de");
    const QDate today = toQDate(clock->now());
    // The clock stands at 09:30.
    pick(today.addDays(2));
    EXPECT_EQ(countdown(), "Zeit bis zur Prüfung: 1 Tag 14 Std. 30 Min.");
    pick(today.addDays(3));
    EXPECT_EQ(countdown(), "Zeit bis zur Prüfung: 2 Tage 14 Std. 30 Min.");
}

// Today's midnight is already past at 09:30, so it reads as reached. Past days are still accepted
// and stored as given.
TEST_F(ExamDateTest, TodayAndPastDaysReadAsOverdue) {
    const QDate today = toQDate(clock->now());
    pick(today);
    EXPECT_EQ(countdown(), "Time until the exam: The exam date has been reached");
    pick(today.addDays(-5));
    EXPECT_EQ(storedDate(), startOfDay(today.addDays(-5)));
    EXPECT_EQ(countdown(), "Time until the exam: The exam date has been reached");
}

// Cancelling the picker is not a no-op: with a date stored, it clears it and brings the set button
// back.
TEST_F(ExamDateTest, CancellingThePickerClearsTheDate) {
    pick(toQDate(clock->now()).addDays(10));
    ASSERT_TRUE(storedDate().has_value());
    ExamDatePicker* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    click(picker->cancelButton());
    settle();
    EXPECT_FALSE(storedDate().has_value());
    EXPECT_TRUE(find<QPushButton>("setExamDateButton")->isVisible());
}

// The calendar's range runs from 30 days back to 730 days ahead and opens on today. A date stored
// 90 days back lies outside the range and is shown clamped to the first day. `invalidate` makes
// the provider reread the saved file before the widget opens the picker.
TEST_F(ExamDateTest, PickerOffersThirtyDaysBackToTwoYearsAheadAndOpensInsideThem) {
    const QDate today = toQDate(clock->now());
    ExamDatePicker* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->calendar()->minimumDate(), today.addDays(-30));
    EXPECT_EQ(picker->calendar()->maximumDate(), today.addDays(730));
    EXPECT_EQ(picker->calendar()->selectedDate(), today);
    click(picker->cancelButton());
    settle();

    // A date stored long ago lies outside the range: the picker opens on its first day.
    QuizParameters old = store().loadParameters(8);
    old.examDate = startOfDay(today.addDays(-90));
    store().saveParameters(8, old);
    state.invalidate(quizParametersProvider(8));
    settle();
    picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->calendar()->selectedDate(), today.addDays(-30));
}

// The pick still goes through the picker; only the save fails, and it is reported as a single
// bottom message.
TEST_F(ExamDateTest, FailedSaveSaysSo) {
    // A file where the parameters folder belongs makes every save fail.
    const auto folder = documents.resultsPath() / "quiz_parameters";
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    pick(toQDate(clock->now()).addDays(3));
    EXPECT_EQ(bottomMessages(), QStringList{"The exam date could not be saved."});
}

}  // namespace
}  // namespace trainer
