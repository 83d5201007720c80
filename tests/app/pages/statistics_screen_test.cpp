// The statistics page over the shipped quiz's stored records: the engine's figures as the page
// words them, a page without any statistic, the reset, a failed load and the route's forms.

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPieSeries>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QValueAxis>
#include <algorithm>
#include <filesystem>
#include <tuple>

#include "app/pages/statistics_charts.h"
#include "app/pages/statistics_insights.h"
#include "app/pages/statistics_screen.h"
#include "app/pages/statistics_time_texts.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/loading_stack.h"
#include "domain/content/quiz_keys.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/statistic_files.h"
#include "state/quiz_statistic_provider.h"
#include "tests/app/pages/pages_fixture.h"
#include "tests/support/failing_saves.h"
#include "tests/support/failing_writes.h"

namespace trainer {
namespace {

// Opens the statistics page over recorded runs and compares its widgets with figures computed by a
// new engine over the same stored files.
class StatisticsPageTest : public testing::PagesFixture {
protected:
    // The dashboard below, as the quick statistics card opens the page.
    void openPage() {
        router.go("/quiz-dashboard", quiz);
        settle();
        router.push("/view_statistics", quiz);
        settle();
    }
    QStringList lines(const char* rowName) const {
        // Collects every QLabel named "insightLine" under the named row. A missing row gives an
        // empty list, so an absent insight compares equal to no lines.
        QStringList texts;
        if (auto* row = find<QWidget>(rowName)) {
            for (const QLabel* line : row->findChildren<QLabel*>("insightLine")) {
                texts << line->text();
            }
        }
        return texts;
    }
    QStringList pieLabels() const {
        // Takes the first series of the status chart as a pie. Its slice labels come back in slice
        // order.
        auto* series =
            qobject_cast<QPieSeries*>(find<QChartView>("statusChart")->chart()->series().value(0));
        QStringList labels;
        for (const QPieSlice* slice : series->slices()) {
            labels << slice->label();
        }
        return labels;
    }
    // Expected texts are built from the same phrase builders the page uses and translated through
    // the fixture's localisation.
    QString words(const Phrase& phrase) const { return localisation.translate(phrase); }
    // The quiz's statistics file paths inside the temporary results folder.
    StatisticFiles files() const { return {documents.resultsPath(), quiz.id}; }
};

TEST_F(StatisticsPageTest, ShowsTheEnginesFiguresAsThePageWordsThem) {
    recordAnswers({true, false, true, true, false, true}, QuizMode::TRAINING, 12);
    // Moves the clock one day so the second run falls on the next day, which gives the consistency
    // line "2 days in a row".
    clock->advance(std::chrono::hours(24));
    recordAnswers({true, true, false}, QuizMode::TRAINING, 8);
    openPage();
    ASSERT_EQ(router.location(), "/view_statistics");
    // Built after both runs, so its figures come from the same stored files the page loaded.
    const auto engine = this->engine();

    QStringList expectedPie;
    // The expected slice labels come from statusSections over the engine's status distribution.
    for (const PieSection& section :
         statusSections(engine->calculateStatusDistribution(), localisation)) {
        expectedPie << section.label;
    }
    EXPECT_EQ(pieLabels(), expectedPie);
    EXPECT_EQ(pieLabels().size(), 4);

    // Every category in the quiz's order; those with statistics carry their figures.
    const auto performances = engine->calculateCategoryStatistics();
    const auto blocks = currentPage()->findChildren<QWidget*>("categoryPerformance");
    // There is one block per quiz category, in the quiz's own order, even for categories without
    // statistics.
    ASSERT_EQ(blocks.size(), static_cast<qsizetype>(quiz.categories.size()));
    int withFigures = 0;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const QuestionCategory& category = quiz.categories[static_cast<std::size_t>(i)];
        EXPECT_EQ(blocks[i]->findChild<QLabel*>("categoryName")->text().toStdString(),
                  category.name);
        // The engine's performance is matched to a category by id, not by position.
        const auto found =
            std::find_if(performances.begin(), performances.end(),
                         [&](const auto& each) { return each.categoryId == category.id; });
        auto* figures = blocks[i]->findChild<QLabel*>("categoryStats");
        // A category without performance shows only a plain bar and no figures label.
        if (found == performances.end()) {
            EXPECT_EQ(figures, nullptr);
            EXPECT_NE(blocks[i]->findChild<QWidget*>("plainCategoryBar"), nullptr);
        } else {
            ++withFigures;
            ASSERT_NE(figures, nullptr);
            EXPECT_EQ(figures->text(), words(categoryStatsPhrase(*found)));
        }
    }
    // At least one category must carry figures, or the branch that compares figures would never
    // run.
    EXPECT_GT(withFigures, 0);

    // The three exam insight rows each show exactly one line, the first line that its builder
    // produces from the exam figures.
    const ExamFigures exam = examFigures(*engine);
    EXPECT_EQ(lines("readinessInsight"), QStringList{words(readinessInsight(exam).lines[0].text)});
    EXPECT_EQ(lines("focusInsight"), QStringList{words(focusInsight(exam).lines[0].text)});
    EXPECT_EQ(lines("outcomeInsight"), QStringList{words(outcomeInsight(exam).lines[0].text)});

    const TrainingInsights training = engine->calculateTrainingInsights();
    EXPECT_EQ(lines("timeSpentInsight"),
              QStringList{words(formatDuration(std::llround(training.totalTrainingTime)))});
    EXPECT_EQ(lines("consistencyInsight").value(0), "2 days in a row");
    EXPECT_EQ(lines("masteryInsight").size(), 10) << "a daily average gives four recommendations";
    saveScreenshots("statistics-with-data");
    auto* scroll = find<QScrollArea>("statisticsScroll");
    // Scrolls the exam insights card into view so the second screenshot shows it.
    scroll->ensureWidgetVisible(find<QWidget>("examInsightsCard"));
    saveScreenshots("statistics-insights");
}

TEST_F(StatisticsPageTest, QuizWithoutAnyStatisticDrawsAnEmptySoundPage) {
    // An engine over no question: every share, count and time is 0.
    state.overrideWith(quizStatisticManagerProvider(quizKey(quiz, 0, 0)), [this](Ref& ref) {
        auto empty = std::make_shared<QuizStatisticManager>(
            std::vector<Question>{}, quiz.id, ref.read(statisticsEnvironmentProvider).value());
        empty->initializeStatistics();
        return empty;
    });
    openPage();

    // When every share is zero, the pie draws a single slice labelled "0%".
    EXPECT_EQ(pieLabels(), QStringList{"0%"});
    EXPECT_EQ(find<QChartView>("statusChart")->accessibleDescription(),
              "Correct: 0%, Wrong: 0%, Forgotten: 0%, New: 0%");
    auto* chart = find<QChartView>("learningProgressChart");
    ASSERT_NE(chart, nullptr);
    const auto* vertical = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(vertical, nullptr);
    // Even with no data, the vertical axis keeps a fixed range of 0 to 100.
    EXPECT_EQ(vertical->min(), 0.0);
    EXPECT_EQ(vertical->max(), 100.0);
    for (QWidget* block : currentPage()->findChildren<QWidget*>("categoryPerformance")) {
        EXPECT_NE(block->findChild<QWidget*>("plainCategoryBar"), nullptr);
        EXPECT_EQ(block->findChild<QLabel*>("categoryStats"), nullptr);
    }
    EXPECT_EQ(lines("consistencyInsight").value(0), "0 days in a row");
    EXPECT_EQ(lines("masteryInsight").last(),
              localisation.tr("statistics.training_noStudyHistory"));
    EXPECT_EQ(lines("timeInsight"),
              QStringList{localisation.tr("statistics.insights.time.notApplicable")});
    // With no categories scored, the weakest-category insight is not built at all.
    EXPECT_EQ(find<QWidget>("weakestCategoryInsight"), nullptr);
    // A non-null grab shows the page drew without failing.
    EXPECT_FALSE(currentPage()->grab().isNull());
    saveScreenshots("statistics-empty");
}

TEST_F(StatisticsPageTest, ProgressChartLabelsTheValuesOnEveryAxis) {
    recordAnswers({true, true, false});
    openPage();
    auto* chart = find<QChartView>("learningProgressChart");
    ASSERT_NE(chart, nullptr);
    for (const Qt::Alignment edge :
         {Qt::AlignLeft, Qt::AlignBottom, Qt::AlignTop, Qt::AlignRight}) {
        // Traces the edge as a number, so a failure names the edge it happened on.
        SCOPED_TRACE(static_cast<int>(edge));
        const auto axes = chart->chart()->axes(
            edge == Qt::AlignLeft || edge == Qt::AlignRight ? Qt::Vertical : Qt::Horizontal);
        const auto onEdge = std::ranges::find_if(
            axes, [edge](const QAbstractAxis* axis) { return axis->alignment() == edge; });
        ASSERT_NE(onEdge, axes.end()) << "an axis on the edge";
        EXPECT_TRUE((*onEdge)->labelsVisible());
        if (const auto* values = qobject_cast<const QValueAxis*>(*onEdge)) {
            // A value axis must span a range of real width, with its minimum below its maximum.
            EXPECT_LT(values->min(), values->max());
        }
    }
    // The host is enlarged so the screenshot shows the whole chart.
    host.resize(1000, 760);
    settle();
    find<QScrollArea>("statisticsScroll")->ensureWidgetVisible(chart);
    saveScreenshots("statistics-progress-chart");
}

TEST_F(StatisticsPageTest, ResetIsOfferedOnceLoadedAndCancellingChangesNothing) {
    recordAnswers({true, true, false});
    // Opened alone: no other page holds the quiz's statistics yet.
    router.go("/view_statistics", quiz);
    auto* reset = find<QToolButton>("resetStatisticsButton");
    EXPECT_FALSE(reset->isEnabled()) << "nothing to reset while loading";
    settle();
    ASSERT_TRUE(reset->isEnabled());
    // The questions file's write time stands as proof that cancelling writes nothing.
    const auto before = std::filesystem::last_write_time(files().questionsFile());

    click(reset);
    answerDialog(false);
    EXPECT_EQ(bottomMessages(), QStringList{});
    EXPECT_EQ(router.location(), "/view_statistics");
    EXPECT_EQ(std::filesystem::last_write_time(files().questionsFile()), before);
}

TEST_F(StatisticsPageTest, ConfirmedResetWritesFreshStatisticsAndReturnsToTheDashboard) {
    recordAnswers({true, true, false, true});
    // The run must have raised coverage above 0, or a reset to 0 would prove nothing.
    ASSERT_GT(engine()->calculateCoreMetrics().knowledgeCoverage, 0.0);
    openPage();
    click(find<QToolButton>("resetStatisticsButton"));
    answerDialog(true);

    EXPECT_EQ(bottomMessages(), QStringList{"Statistics reset."});
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(engine()->calculateCoreMetrics().knowledgeCoverage, 0.0) << "the files are fresh";
    // The reset must leave no temporary copy beside the questions file.
    EXPECT_FALSE(std::filesystem::exists(files().questionsFile().string() + ".tmp"));
}

TEST_F(StatisticsPageTest, FailedResetSaysWhyAndKeepsThePage) {
    recordAnswers({true, false});
    // Makes the next write of the questions file fail, which will be the reset's write.
    const testing::FailingWrites full(testing::FailingWrites::nextWriteOf(files().questionsFile()));
    openPage();
    click(find<QToolButton>("resetStatisticsButton"));
    answerDialog(true);

    ASSERT_EQ(bottomMessages().size(), 1);
    // The message is checked only by its prefix, because the reason after the colon comes from the
    // failed write.
    EXPECT_TRUE(bottomMessages().front().startsWith("Error resetting statistics: "))
        << bottomMessages().front().toStdString();
    EXPECT_EQ(router.location(), "/view_statistics");
}

class ResetWhoseSaveFails : public StatisticsPageTest,
                            public ::testing::WithParamInterface<testing::SaveFailure> {};

// A reset that the file holds is a reset, whatever the folder sync said: the page goes on as
// after one that succeeded and says it may not last. One that the file lacks is undone.
TEST_P(ResetWhoseSaveFails, LeavesThePageAndTheFilesAgreeing) {
    recordAnswers({true, false, true});
    openPage();
    click(find<QToolButton>("resetStatisticsButton"));
    {
        const testing::FailingSaves failing(GetParam());
        answerDialog(true);
    }
    settle();

    // A new engine reads what is stored. The provider's held manager must agree with it, whichever
    // save failed.
    const double stored = engine()->calculateCoreMetrics().knowledgeCoverage;
    const auto held = state.read(quizStatisticManagerProvider(quizKey(quiz, 0, 0)));
    ASSERT_TRUE(held.hasData()) << held.errorMessage();
    EXPECT_EQ(held.value()->calculateCoreMetrics().knowledgeCoverage, stored);
    ASSERT_EQ(bottomMessages().size(), 1);
    // With folderNotSynced the file holds the reset, and the page acts as on success. With
    // fileNotReplaced the old figures stay above 0, and the page reports an error and stays.
    if (GetParam() == testing::SaveFailure::folderNotSynced) {
        EXPECT_EQ(stored, 0.0) << "the file holds the reset";
        EXPECT_EQ(bottomMessages().front(),
                  "Statistics reset, but the reset may not have been stored safely.");
        EXPECT_EQ(router.location(), "/quiz-dashboard");
    } else {
        EXPECT_GT(stored, 0.0);
        EXPECT_TRUE(bottomMessages().front().startsWith("Error resetting statistics: "));
        EXPECT_EQ(router.location(), "/view_statistics");
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, ResetWhoseSaveFails,
                         ::testing::Values(testing::SaveFailure::fileNotReplaced,
                                           testing::SaveFailure::folderNotSynced),
                         [](const auto& info) { return testing::nameOf(info.param); });

TEST_F(StatisticsPageTest, FailedLoadShowsItsErrorAndTryAgainLoadsAnew) {
    int builds = 0;
    state.overrideWith(quizStatisticManagerProvider(quizKey(quiz, 0, 0)),
                       [this, &builds](Ref& ref) -> std::shared_ptr<QuizStatisticManager> {
                           // Only the first build throws, and a retry builds the engine normally.
                           if (++builds == 1) {
                               throw std::runtime_error("statistics file locked");
                           }
                           auto manager = std::make_shared<QuizStatisticManager>(
                               quiz.questions, quiz.id,
                               ref.read(statisticsEnvironmentProvider).value());
                           manager->initializeStatistics();
                           return manager;
                       });
    openPage();
    auto* body = find<LoadingStack>("statisticsBody");
    // The error text is the page's prefix followed by the exception's message.
    EXPECT_EQ(body->errorText(), "Error loading statistics: statistics file locked");
    // Reset stays disabled while no statistics are loaded.
    EXPECT_FALSE(find<QToolButton>("resetStatisticsButton")->isEnabled());

    click(body->retryButton());
    settle();
    EXPECT_FALSE(body->showsError());
    // Exactly one rebuild happened: the one the retry triggered.
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(find<QToolButton>("resetStatisticsButton")->isEnabled());
}

TEST_F(StatisticsPageTest, BackArrowReturnsToAFreshDashboard) {
    openPage();
    // Uses the back button inside the custom app bar.
    click(find<CustomAppBar>("customAppBar")->backButton());
    settle();
    EXPECT_EQ(router.location(), "/quiz-dashboard");
}

TEST_F(StatisticsPageTest, GermanPageWordsItsFiguresInGerman) {
    recordAnswers({true, false, true});
    openPage();
    // The language is switched after the page is open, so the page must re-word itself in place.
    setLanguage("de");
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "Statistik");
    EXPECT_EQ(find<QWidget>("questionStatusCard")->findChild<QLabel*>("cardTitle")->text(),
              "Fragenstatus");
    EXPECT_TRUE(lines("consistencyInsight").value(0).endsWith("Tag in Folge"));
}

TEST_F(StatisticsPageTest, RouteTakesTheQuizOrItsRecordAndRefusesAnythingElse) {
    // The route also accepts a tuple of the quiz, a null manager, a flag and no result. The page
    // then keys itself on quizKey(quiz, 0, 0).
    router.go(
        "/view_statistics",
        std::tuple<Quiz, std::shared_ptr<QuizStatisticManager>, bool, std::optional<QuizResult>>{
            quiz, nullptr, true, std::nullopt});
    settle();
    auto* page = qobject_cast<StatisticsScreen*>(currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->key(), quizKey(quiz, 0, 0));

    // Any other argument type, here a string, shows the error page at once, with no settle needed.
    router.go("/view_statistics", std::string("8"));
    EXPECT_EQ(labelText("customAppBarTitle"), "Error");
    EXPECT_EQ(labelText("messagePageText"), "Invalid navigation data.");
}

}  // namespace
}  // namespace trainer
