/*
 * Turns statistic figures into the rows of the statistics page's insight cards; each row holds an
 * object name, a title phrase, an icon, a colour and lines made of translation keys with their
 * arguments. examFigures gathers the quiz figures once. The four exam functions then each pick a
 * verdict by thresholds over those figures, without calling anything else. trainingInsightRows
 * lays out the training rows from an insights record. InsightWording supplies the localised
 * durations, seconds, decimals and dates that serve as phrase arguments.
 */
#include "app/pages/statistics_insights.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "app/pages/page_colors.h"
#include "app/pages/statistics_time_texts.h"
#include "app/shell/local_dates.h"
#include "domain/support/iso_time.h"
#include "domain/training/quiz_statistic_manager.h"

namespace trainer {
namespace {

using Style = InsightLine::Style;

// Whole percent with no sign: 0.456 gives "46".
QString percentOf(double share) {
    return QString::number(std::lround(share * 100));
}

QString number(long long value) {
    return QString::number(value);
}

// A line with an empty key stands for its first argument as written, such as a name or a duration.
InsightLine line(QString key, QStringList arguments = {}, Style style = Style::plain) {
    return {{std::move(key), std::move(arguments)}, style};
}

}  // namespace

// The latest overall stats may be absent, which leaves readiness, mastery and the counts at 0. The
// exam settings and the due count are read in every case.
ExamFigures examFigures(QuizStatisticManager& statistics) {
    ExamFigures figures;
    if (const auto& overall = statistics.latestOverallStats()) {
        figures.readiness = overall->examReadiness;
        figures.avgResponseTime = overall->avgResponseTime;
        figures.totalQuestions = overall->totalQuestions;
        figures.newCount = overall->newCount;
        figures.wrongCount = overall->wrongCount;
        figures.mastery = overall->masteryLevelCC;
    }
    figures.examMinutes = statistics.timeForExam();
    figures.examQuestions = statistics.questionsInExam();
    figures.passPercentage = statistics.percentageToPass();
    figures.dueCount = statistics.getDueQuestionCount();
    return figures;
}

// Seconds are rounded first, so 61.6 becomes 62; formatDuration then builds a phrase, which is
// translated.
QString InsightWording::duration(double seconds) const {
    return m_translate(formatDuration(std::llround(seconds)));
}

// Unlike duration, this keeps fractions of a second and writes them in the wording's locale.
QString InsightWording::seconds(double seconds) const {
    return m_translate(formatSeconds(seconds, m_locale));
}

QString InsightWording::decimal(double value, int decimals) const {
    return m_locale.toString(value, 'f', decimals);
}

// Returns an empty text when the ISO time does not parse.
QString InsightWording::date(const std::string& isoTime) const {
    const std::optional<LocalDateTime> time = parseIsoString(isoTime);
    return time ? dayText(toQDate(*time), m_locale) : QString();
}

InsightRow readinessInsight(const ExamFigures& figures) {
    return {"readinessInsight",
            {"statistics.insights.readiness.title"},
            Icon::Flag,
            pageColors::blue,
            {line("statistics.insights.readiness.value", {percentOf(figures.readiness)})}};
}

// verdict fills the row in place and returns a copy of it, so each branch ends in a single call.
InsightRow outcomeInsight(const ExamFigures& figures) {
    InsightRow row{"outcomeInsight", {"statistics.insights.outcome.title"}, {}, {}, {}};
    const auto verdict = [&row](const char* key, Icon icon, const QColor& colour) {
        row.icon = icon;
        row.colour = colour;
        row.lines = {line(QString("statistics.insights.outcome.") + key)};
        return row;
    };
    // With no positive pass percentage there is no threshold to compare against, so the row shows
    // notApplicable in grey.
    if (figures.passPercentage <= 0) {
        return verdict("notApplicable", Icon::Help, pageColors::grey);
    }
    const double pass = figures.passPercentage / 100;
    // A total below 1 sets the new share to 0, which keeps the division from dividing by zero.
    const double newShare = figures.totalQuestions < 1
                                ? 0.0
                                : static_cast<double>(figures.newCount) / figures.totalQuestions;
    // Readiness is discounted by half the share of new questions. Example: P=70 gives pass 0.7;
    // Q=100 and N=20 give newShare 0.2; R=0.8 gives adjusted = 0.9 × 0.8 = 0.72. That clears 0.9 ×
    // 0.7 = 0.63, so a mastery of 0.7 gives likelyPass. A mastery of 0.6 misses that mark and
    // falls to borderline, since 0.72 ≥ 0.56 and 0.6 ≥ 0.5.
    const double adjusted = (1 - newShare * 0.5) * figures.readiness;
    if (adjusted >= 0.9 * pass && figures.mastery >= 0.7) {
        return verdict("likelyPass", Icon::CheckCircle, pageColors::green);
    }
    if (adjusted >= 0.8 * pass && figures.mastery >= 0.5) {
        return verdict("borderline", Icon::Warning, pageColors::orange);
    }
    // Mastery is no longer checked from here on; only the adjusted readiness separates needsWork
    // from significantWork.
    if (adjusted >= 0.6 * pass) {
        return verdict("needsWork", Icon::Error, pageColors::red);
    }
    return verdict("significantWork", Icon::Error, pageColors::darkRed);
}

InsightRow timeInsight(const ExamFigures& figures, const InsightWording& wording) {
    InsightRow row{"timeInsight", {"statistics.insights.time.title"}, {}, {}, {}};
    const double minutes = figures.examMinutes;
    const double questions = figures.examQuestions;
    const double perQuestion = figures.avgResponseTime;
    // If the exam length, the question count or the average time is missing, no estimate can be
    // made, so a grey notApplicable row is returned.
    if (minutes <= 0 || questions <= 0 || perQuestion <= 0) {
        row.icon = Icon::AvTimer;
        row.colour = pageColors::grey;
        row.lines = {line("statistics.insights.time.notApplicable")};
        return row;
    }
    // Load is the time needed to answer over the exam's time in seconds. Example: 30 questions at
    // 40 s in 25 minutes give 1200 / 1500 = 0.8, still green; at 45 s the load is 0.9, orange;
    // above 1.0 it is red.
    const double load = questions * perQuestion / (minutes * 60);
    if (load <= 0.8) {
        row.icon = Icon::Timer;
        row.colour = pageColors::green;
    } else if (load <= 1.0) {
        row.icon = Icon::AvTimer;
        row.colour = pageColors::orange;
    } else {
        row.icon = Icon::TimerOff;
        row.colour = pageColors::red;
    }
    // The second line compares one's own seconds per question with the seconds available per
    // question: 1500 / 30 = 50 in the example.
    row.lines = {line("statistics.insights.time.estimate",
                      {wording.duration(questions * perQuestion), wording.duration(minutes * 60)}),
                 line("statistics.insights.time.perQuestion",
                      {wording.seconds(perQuestion), wording.seconds(minutes * 60 / questions)},
                      Style::smallAccent)};
    return row;
}

InsightRow focusInsight(const ExamFigures& figures) {
    InsightRow row{"focusInsight", {"statistics.insights.focus.title"}, {}, {}, {}};
    const int fresh = figures.newCount;
    const int wrong = figures.wrongCount;
    const auto advice = [&row](const char* key, QStringList arguments, Icon icon,
                               const QColor& colour) {
        row.icon = icon;
        row.colour = colour;
        row.lines = {line(QString("statistics.insights.focus.") + key, std::move(arguments))};
        return row;
    };
    // New questions come first when wrong answers number under half the new ones, or when new ones
    // exceed 30 percent of all questions. Example: with 10 new, 6 wrong and 20 in total, 12 < 10
    // fails but 10 > 6 holds, so newPriority wins. After that the order is wrong answers, then due
    // questions, then allClear.
    if (fresh > 0 && (2 * wrong < fresh || fresh > 0.3 * figures.totalQuestions)) {
        return advice("newPriority", {number(fresh)}, Icon::FiberNew, pageColors::blue);
    }
    if (wrong >= 1) {
        return advice("wrong", {number(wrong)}, Icon::Error, pageColors::red);
    }
    if (figures.dueCount >= 1) {
        return advice("due", {number(figures.dueCount)}, Icon::Schedule, pageColors::orange);
    }
    return advice("allClear", {}, Icon::Check, pageColors::green);
}

Phrase categoryStatsPhrase(const CategoryPerformance& performance) {
    return {"statistics.training_categoryStats",
            {percentOf(performance.correctRate), number(performance.totalQuestions)}};
}

namespace {

// The row is left out when either optional is empty, or when the category id is not among the
// quiz's categories.
std::optional<InsightRow> weakestCategoryRow(const TrainingInsights& insights,
                                             const ContentList<QuestionCategory>& categories) {
    if (!insights.weakestCategory || !insights.weakestCategoryStats) {
        return std::nullopt;
    }
    const auto category = std::find_if(
        categories.begin(), categories.end(),
        [&](const QuestionCategory& each) { return each.id == *insights.weakestCategory; });
    if (category == categories.end()) {
        return std::nullopt;
    }
    return InsightRow{"weakestCategoryInsight",
                      {"statistics.training_weakestCategory"},
                      Icon::Warning,
                      pageColors::orange,
                      {line({}, {QString::fromStdString(category->name)}),
                       {categoryStatsPhrase(*insights.weakestCategoryStats), Style::plain}}};
}

// Six lines always come first. They are followed either by one small error line, when there is no
// daily average, or by the four recommendation lines.
std::vector<InsightLine> masteryLines(const TrainingInsights& insights,
                                      const InsightWording& wording) {
    const TimeBreakdown& breakdown = insights.timeBreakdown;
    const StudyRecommendations& plan = insights.studyRecommendations;
    std::vector<InsightLine> lines{
        line({}, {wording.duration(insights.estimatedTimeToMastery)}),
        line("statistics.training_timeBreakdown", {}, Style::heading),
        line("statistics.training_initialLearning", {wording.duration(breakdown.initialLearning)}),
        line("statistics.training_reviewTime", {wording.duration(breakdown.reviewTime)}),
        line("statistics.training_difficultyFactor",
             {wording.decimal(breakdown.difficultyAdjustment, 1)}),
        line("statistics.training_studyRecommendations", {}, Style::heading)};
    // A daily average of 0 or below skips the recommendation lines, which all depend on it.
    if (plan.currentDailyAverage <= 0) {
        lines.push_back(line("statistics.training_noStudyHistory", {}, Style::smallError));
        return lines;
    }
    lines.push_back(line("statistics.training_currentDailyAverage",
                         {wording.duration(plan.currentDailyAverage)}));
    lines.push_back(line("statistics.training_recommendedDailyTime",
                         {wording.duration(plan.recommendedDailyTime)}));
    lines.push_back(line("statistics.training_estimatedCompletionDate",
                         {wording.date(plan.estimatedCompletionDate.value_or(""))}));
    lines.push_back(line("statistics.training_daysToComplete", {number(plan.daysToComplete)}));
    return lines;
}

}  // namespace

// Rows come in a fixed order: time spent, then consistency (grey while the streak is under 1),
// then the weakest category when there is one, then mastery. That gives three or four rows.
std::vector<InsightRow> trainingInsightRows(const TrainingInsights& insights,
                                            const ContentList<QuestionCategory>& categories,
                                            const InsightWording& wording) {
    std::vector<InsightRow> rows{
        {"timeSpentInsight",
         {"statistics.training_timeSpent"},
         Icon::Timer,
         pageColors::blue,
         {line({}, {wording.duration(insights.totalTrainingTime)})}},
        {"consistencyInsight",
         {"statistics.training_consistency"},
         Icon::CalendarToday,
         insights.trainingStreak < 1 ? pageColors::grey : pageColors::green,
         {line("statistics.training_streak", {number(insights.trainingStreak)}),
          line("statistics.training_monthlyActivity", {percentOf(insights.consistencyScore)})}}};
    if (auto weakest = weakestCategoryRow(insights, categories)) {
        rows.push_back(std::move(*weakest));
    }
    rows.push_back({"masteryInsight",
                    {"statistics.training_estimatedTimeToMastery"},
                    Icon::Schedule,
                    pageColors::purple,
                    masteryLines(insights, wording)});
    return rows;
}

}  // namespace trainer
