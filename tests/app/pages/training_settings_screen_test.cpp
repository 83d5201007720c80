// The training settings over a quiz's stored parameters: what each control shows for a stored
// set, the changes each control stores, the priority list's drag and keys, and a slider sweep
// that stores its last value once.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <filesystem>

#include "app/pages/priority_order_list.h"
#include "app/pages/training_settings_screen.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/status_colors.h"
#include "domain/content/quiz_keys.h"
#include "domain/support/text_form.h"
#include "domain/training/quiz_parameters_manager.h"
#include "state/quiz_parameters_provider.h"
#include "state/quiz_statistic_provider.h"
#include "tests/app/pages/pages_fixture.h"
#include "tests/support/log_capture.h"

namespace trainer {
namespace {

using enum QuestionPriority;
using Order = std::vector<QuestionPriority>;

// Drives the settings page over parameters stored on disk and reads them back through a separate
// manager, so every check sees what was actually written.
class TrainingSettingsTest : public testing::PagesFixture {
protected:
    // A new manager is built per call over the fixture's results folder and clock; nothing is
    // cached between reads.
    QuizParametersManager store() const { return {documents.resultsPath(), clock}; }
    QuizParameters stored() const { return store().loadParameters(quiz.id); }
    std::filesystem::path file() const { return store().parametersFile(quiz.id); }
    // Starts from the default parameters, so each test states only the fields it cares about, and
    // saves them before the page opens.
    void storeParameters(const std::function<void(QuizParameters&)>& edit) {
        QuizParameters parameters = QuizParametersManager::defaultParameters();
        edit(parameters);
        store().saveParameters(quiz.id, parameters);
    }
    void openPage() {
        router.go("/training-settings", quizKey(quiz, 0, 0));
        settle();
    }
    // Lets the pause after the last change pass, so that the change is stored.
    void letChangesSettle() { advance(std::chrono::milliseconds(20)); }

    // shownOrder maps each row's "priority" property back to the enum by its stored name.
    QList<QFrame*> priorityRows() const {
        return currentPage()->findChildren<QFrame*>("priorityRow");
    }
    Order shownOrder() const {
        Order order;
        for (const QFrame* row : priorityRows()) {
            order.push_back(*enumFromStoredName<QuestionPriority>(
                row->property("priority").toString().toStdString()));
        }
        return order;
    }
    // Presses a row, drags it and lets it go at a place between rows (0: above the first).
    void dragRow(int from, int place) {
        auto* list = find<PriorityOrderList>("priorityOrderList");
        QWidget* row = priorityRows().at(from);
        const QPoint start = row->rect().center();
        // A place before an existing row aims 2 pixels below that row's top. The place after the
        // last row aims at the last row's bottom edge.
        const int y = place < list->rowCount() ? list->rowWidget(place)->geometry().top() + 2
                                               : list->rowWidget(place - 1)->geometry().bottom();
        // The end point is mapped into the pressed row's coordinates, because every event of the
        // drag is sent to that row.
        const QPoint end = row->mapFrom(list, QPoint(list->width() / 2, y));
        QTest::mousePress(row, Qt::LeftButton, {}, start);
        QTest::mouseMove(row, start + QPoint(0, 12));
        QTest::mouseMove(row, end);
        QTest::mouseRelease(row, Qt::LeftButton, {}, end);
        settle();
    }
    // A click on the switch itself, at the left end of its row.
    static void toggle(QCheckBox* tile) {
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(8, tile->height() / 2));
    }
    // Counts the log records that end with the save message, which tells how many times the
    // parameters were written.
    static long savesIn(const testing::LogCapture& log) {
        const auto& records = log.records();
        return std::count_if(records.begin(), records.end(), [](const log::Record& record) {
            return record.message.ends_with("Parameters saved successfully.");
        });
    }
};

// The stored order lacks CORRECT, so the list shows the fixed five. A pass rate of 72.5 shows
// rounded to 73%, and TIME_UP, which is not offered, shows as all answered. Without a time limit
// both minus buttons are disabled.
TEST_F(TrainingSettingsTest, ShowsAStoredSetAsThePageOffersIt) {
    storeParameters([](QuizParameters& parameters) {
        parameters.usePriorityOrder = true;
        parameters.questionPriorityOrder = {NEW, WRONG, FORGOTTEN, FAVORITES};
        parameters.currentStopCondition = StopCondition::TIME_UP;
        parameters.percentageToPass = 72.5;
        parameters.showCorrectOnSubmit = false;
    });
    openPage();
    ASSERT_NE(qobject_cast<TrainingSettingsScreen*>(currentPage()), nullptr);

    EXPECT_FALSE(find<QCheckBox>("showCorrectSwitch")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("usePriorityOrderSwitch")->isChecked());
    EXPECT_EQ(shownOrder(), (Order{NEW, WRONG, FAVORITES, CORRECT, FORGOTTEN}));
    EXPECT_EQ(labelText("passRateValue"), "73%");
    EXPECT_EQ(find<QComboBox>("stopConditionSelector")->currentText(), "All questions answered");
    EXPECT_EQ(labelText("stopConditionDescription"),
              "The run ends once every question has been answered.");
    EXPECT_EQ(labelText("timeLimitValue"), "No time limit");
    EXPECT_FALSE(find<QToolButton>("minusTenButton")->isEnabled());
    EXPECT_FALSE(find<QToolButton>("minusOneButton")->isEnabled());

    // A quiz without runs: only the new questions count, the other groups are greyed.
    const QList<QFrame*> rows = priorityRows();
    EXPECT_EQ(rows[0]->findChild<QLabel*>("priorityCount")->text(),
              QString::number(quiz.questions.size()));
    EXPECT_TRUE(rows[0]
                    ->findChild<QLabel*>("priorityName")
                    ->styleSheet()
                    .contains(statusColors::fresh.name()));
    EXPECT_EQ(rows[1]->findChild<QLabel*>("priorityCount")->text(), "0");
    EXPECT_TRUE(
        rows[1]->findChild<QLabel*>("priorityDescription")->styleSheet().contains("#9e9e9e"));
    saveScreenshots("training-settings");

    // A change elsewhere keeps the stored condition and pass rate as they are.
    toggle(find<QCheckBox>("showCorrectSwitch"));
    letChangesSettle();
    EXPECT_TRUE(stored().showCorrectOnSubmit);
    EXPECT_EQ(stored().currentStopCondition, StopCondition::TIME_UP);
    EXPECT_EQ(stored().percentageToPass, 72.5);
    EXPECT_EQ(stored().questionPriorityOrder, (Order{NEW, WRONG, FORGOTTEN, FAVORITES}));
}

// HARD in the stored order is dropped from the list. After the first drag the stored order holds
// exactly the five shown, with no HARD.
TEST_F(TrainingSettingsTest, DraggingARowStoresTheOrderWithAllFive) {
    storeParameters([](QuizParameters& parameters) {
        parameters.usePriorityOrder = true;
        parameters.questionPriorityOrder = {NEW, WRONG, FORGOTTEN, FAVORITES, HARD};
    });
    openPage();
    ASSERT_EQ(shownOrder(), (Order{NEW, WRONG, FAVORITES, CORRECT, FORGOTTEN}));

    dragRow(0, 3);
    EXPECT_EQ(shownOrder(), (Order{WRONG, FAVORITES, NEW, CORRECT, FORGOTTEN}));
    letChangesSettle();
    EXPECT_EQ(stored().questionPriorityOrder, (Order{WRONG, FAVORITES, NEW, CORRECT, FORGOTTEN}))
        << valueText(stored().questionPriorityOrder);

    // Row 4 is FORGOTTEN; dropped above the first row, it moves to the top of the order already
    // stored.
    dragRow(4, 0);
    letChangesSettle();
    EXPECT_EQ(stored().questionPriorityOrder, (Order{FORGOTTEN, WRONG, FAVORITES, NEW, CORRECT}));
}

// The default order holds all five, so it is shown unchanged. Ctrl+Down swaps row 1 with row 2,
// and Ctrl+Up on the moved row swaps it back.
TEST_F(TrainingSettingsTest, CtrlArrowsMoveTheFocusedRow) {
    storeParameters([](QuizParameters& parameters) { parameters.usePriorityOrder = true; });
    openPage();
    ASSERT_EQ(shownOrder(), (Order{NEW, WRONG, FORGOTTEN, FAVORITES, CORRECT}));
    QTest::keyClick(priorityRows().at(1), Qt::Key_Down, Qt::ControlModifier);
    settle();
    EXPECT_EQ(shownOrder(), (Order{NEW, FORGOTTEN, WRONG, FAVORITES, CORRECT}));
    EXPECT_EQ(QApplication::focusWidget(), priorityRows().at(2)) << "the moved row keeps the focus";
    QTest::keyClick(priorityRows().at(2), Qt::Key_Up, Qt::ControlModifier);
    settle();
    EXPECT_EQ(shownOrder(), (Order{NEW, WRONG, FORGOTTEN, FAVORITES, CORRECT}));
}

// The slider runs 0 to 20 and back to 9; each step is 5 percent, so 9 shows as 45%. The label
// follows at once, but nothing reaches disk until the pause. Then exactly one save happens, and it
// leaves no temporary file behind.
TEST_F(TrainingSettingsTest, RapidSliderSweepStoresOnlyTheLastValueOnce) {
    testing::LogCapture log;
    openPage();
    auto* slider = find<QSlider>("passRateSlider");
    for (int step = 0; step <= 20; ++step) {
        slider->setValue(step);
    }
    for (int step = 20; step >= 9; --step) {
        slider->setValue(step);
    }
    EXPECT_EQ(labelText("passRateValue"), "45%") << "the page shows the latest value at once";
    EXPECT_FALSE(std::filesystem::exists(file())) << "nothing stored while the slider moves";

    letChangesSettle();
    EXPECT_EQ(stored().percentageToPass, 45.0);
    EXPECT_EQ(savesIn(log), 1);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
    EXPECT_EQ(labelText("passRateValue"), "45%");
}

// Ten minutes minus ten reaches no limit. At 9 minutes, minus ten is disabled because it would go
// below zero, while minus one stays enabled and stores 8.
TEST_F(TrainingSettingsTest, TimeButtonsStepTheLimitAndNeverGoBelowZero) {
    openPage();
    click(find<QToolButton>("plusTenButton"));
    EXPECT_EQ(labelText("timeLimitValue"), "10 minutes");
    EXPECT_TRUE(find<QToolButton>("minusTenButton")->isEnabled());
    click(find<QToolButton>("minusTenButton"));
    EXPECT_EQ(labelText("timeLimitValue"), "No time limit");
    for (int i = 0; i < 9; ++i) {
        click(find<QToolButton>("plusOneButton"));
    }
    EXPECT_EQ(labelText("timeLimitValue"), "9 minutes");
    EXPECT_FALSE(find<QToolButton>("minusTenButton")->isEnabled());
    EXPECT_TRUE(find<QToolButton>("minusOneButton")->isEnabled());
    click(find<QToolButton>("minusOneButton"));
    letChangesSettle();
    EXPECT_EQ(stored().timeInMin, 8);
    EXPECT_EQ(find<QToolButton>("plusOneButton")->toolTip(), "Increase time by 1 min");
}

// Switching off hides the priority card and stores the flag, but the stored order is kept for when
// it is switched on again.
TEST_F(TrainingSettingsTest, SwitchingPriorityOrderOffHidesTheListAndKeepsTheOrder) {
    storeParameters([](QuizParameters& parameters) {
        parameters.usePriorityOrder = true;
        parameters.questionPriorityOrder = {CORRECT, NEW, WRONG, FAVORITES, FORGOTTEN};
    });
    openPage();
    EXPECT_TRUE(find<QWidget>("priorityCard")->isVisibleTo(currentPage()));
    toggle(find<QCheckBox>("usePriorityOrderSwitch"));
    EXPECT_FALSE(find<QWidget>("priorityCard")->isVisibleTo(currentPage()));
    letChangesSettle();
    EXPECT_FALSE(stored().usePriorityOrder);
    EXPECT_EQ(stored().questionPriorityOrder, (Order{CORRECT, NEW, WRONG, FAVORITES, FORGOTTEN}));
}

// Setting the index from code does not emit activated, so the signal is sent by hand to act like a
// user's choice. Index 1 stores ALL_CORRECT, and the list of stop conditions stays at its default.
TEST_F(TrainingSettingsTest, ChosenStopConditionIsStoredAndDescribed) {
    openPage();
    auto* selector = find<QComboBox>("stopConditionSelector");
    ASSERT_EQ(selector->count(), 3);
    selector->setCurrentIndex(1);
    emit selector->activated(1);
    EXPECT_EQ(labelText("stopConditionDescription"),
              "Wrongly answered questions come back until each one has been answered correctly.");
    letChangesSettle();
    EXPECT_EQ(stored().currentStopCondition, StopCondition::ALL_CORRECT);
    EXPECT_EQ(stored().stopConditions, QuizParametersManager::defaultParameters().stopConditions);
}

// Slider value 16 is 80 percent. Leaving before the pause has passed still stores it.
TEST_F(TrainingSettingsTest, LeavingThePageStoresTheChangeStillWaiting) {
    router.go("/quiz-dashboard", quiz);
    settle();
    router.push("/training-settings", quizKey(quiz, 0, 0));
    settle();
    find<QSlider>("passRateSlider")->setValue(16);
    click(find<CustomAppBar>("customAppBar")->backButton());
    settle();
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(stored().percentageToPass, 80.0);
}

// The statistics provider is overridden to throw. The loading stack then shows the exception text
// after its prefix and hides the controls.
TEST_F(TrainingSettingsTest, StatisticsThatCannotLoadShowTheErrorAndNoControl) {
    state.overrideWith(quizStatisticManagerProvider(quizKey(quiz, 0, 0)),
                       [](Ref&) -> std::shared_ptr<QuizStatisticManager> {
                           throw std::runtime_error("statistics file locked");
                       });
    openPage();
    auto* body = find<LoadingStack>("trainingSettingsBody");
    EXPECT_EQ(body->errorText(), "Error loading statistics: statistics file locked");
    EXPECT_FALSE(find<QSlider>("passRateSlider")->isVisibleTo(currentPage()));
}

// The route expects the quiz key; a bare quiz gets the navigation error page instead of the
// settings.
TEST_F(TrainingSettingsTest, RouteRefusesAQuizInPlaceOfItsListEntry) {
    router.go("/training-settings", quiz);
    EXPECT_EQ(labelText("customAppBarTitle"), "Navigation Error");
    EXPECT_EQ(labelText("messagePageText"),
              "Could not load training settings. Invalid data provided.");
}

}  // namespace
}  // namespace trainer
