// Dates, numbers and the calendar are written as the interface language writes them: the exam-date
// picker's calendar, the expected mastery date and the progress chart's axes, after the language
// was changed to German and back.

#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <ostream>

#include <gmock/gmock.h>

#include "app/dashboard/exam_date_picker.h"
#include "app/dashboard/exam_date_widget.h"
#include "tests/app/pages/pages_fixture.h"

namespace trainer {
namespace {

struct LanguageFormats {
    const char* language;
    const char* other;  // switched to first, so the language is reached by a change
    // The calendar opens on the clock's day, in March 2026.
    const char* monthHeader;
    const char* firstWeekday;
    // The form of the mastery line; its day follows from the shipped questions' texts.
    const char* masteryLine;
    // The lowest label of the percent axis and the ends of the top axis, which spans -0.3 to 6.3.
    QStringList axisLabels;
};

std::ostream& operator<<(std::ostream& out, const LanguageFormats& formats) {
    return out << formats.language;
}

class LanguageFormatsTest : public testing::PagesFixture,
                            public ::testing::WithParamInterface<LanguageFormats> {
protected:
    LanguageFormatsTest() {
        recordAnswers({true, false, true});
        setLanguage(GetParam().other);
        setLanguage(GetParam().language);
        router.go("/quiz-dashboard", quiz);
        settle();
    }

    ExamDatePicker* openPicker() {
        currentPage()->findChild<ExamDateWidget*>()->openPicker();
        settle();
        return openDialog<ExamDatePicker>("examDatePicker");
    }

    QString masteryDateLine() const {
        for (const QLabel* line :
             find<QWidget>("masteryInsight")->findChildren<QLabel*>("insightLine")) {
            if (line->text().contains("20")) {
                return line->text();
            }
        }
        return {};
    }

    // The texts the chart draws, its axis labels among them.
    static QStringList drawnTexts(QChartView& chart) {
        QStringList texts;
        for (const QGraphicsItem* item : chart.scene()->items()) {
            if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item)) {
                texts << text->toPlainText();
            }
        }
        return texts;
    }
};

TEST_P(LanguageFormatsTest, CalendarMasteryDateAndChartAxesFollowTheLanguage) {
    ExamDatePicker* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // The calendar's own parts, named by Qt.
    const auto* month = picker->calendar()->findChild<QToolButton*>("qt_calendar_monthbutton");
    const auto* days = picker->calendar()->findChild<QTableView*>("qt_calendar_calendarview");
    ASSERT_NE(month, nullptr);
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(month->text().toStdString(), GetParam().monthHeader);
    EXPECT_EQ(days->model()->index(0, 1).data().toString().toStdString(), GetParam().firstWeekday);
    saveScreenshots(QString("exam-date-picker-") + GetParam().language, picker);
    click(picker->cancelButton());
    settle();

    router.push("/view_statistics", quiz);
    settle();
    ASSERT_EQ(router.location(), "/view_statistics");
    EXPECT_THAT(masteryDateLine().toStdString(), ::testing::MatchesRegex(GetParam().masteryLine));
    auto* chart = find<QChartView>("learningProgressChart");
    ASSERT_NE(chart, nullptr);
    const QStringList drawn = drawnTexts(*chart);
    for (const QString& label : GetParam().axisLabels) {
        EXPECT_TRUE(drawn.contains(label))
            << label.toStdString() << " not among " << drawn.join(" | ").toStdString();
    }
    host.resize(1000, 760);
    settle();
    find<QScrollArea>("statisticsScroll")->ensureWidgetVisible(find<QWidget>("masteryInsight"));
    saveScreenshots(QString("statistics-date-and-chart-") + GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageFormatsTest,
    ::testing::Values(LanguageFormats{"de",
                                      "en",
                                      "März",
                                      "Mo.",
                                      "Beherrschung voraussichtlich bis: [0-9]+\\. März 2046",
                                      {"0 %", "-0,3", "6,3"}},
                      LanguageFormats{"en",
                                      "de",
                                      "March",
                                      "Sun",
                                      "Mastery expected by: Mar [0-9]+, 2046",
                                      {"0%", "-0.3", "6.3"}}),
    [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace trainer
