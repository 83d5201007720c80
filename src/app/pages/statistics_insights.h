#pragma once

// The rows of the statistics page's two insight cards, worded as phrases with their symbol and
// colour: the exam rules (readiness, predicted outcome, time, focus) over the quiz's overall
// figures, and the training rows over the engine's training insights.

#include <QColor>
#include <QLocale>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/localisation.h"
#include "app/widgets/icons.h"
#include "domain/content/content_list.h"
#include "domain/content/question_category.h"
#include "domain/training/training_insights.h"

namespace trainer {

class QuizStatisticManager;

struct InsightLine {
    enum class Style {
        plain,
        heading,     // small bold type
        small,       // small type
        smallError,  // small type in the error colour
        smallAccent  // small type in the row's colour
    };
    // A phrase without key stands for its first argument as written (a name, a duration).
    Phrase text;
    Style style = Style::plain;

    bool operator==(const InsightLine&) const = default;
};

struct InsightRow {
    std::string name;  // the row's object name
    Phrase title;
    Icon icon = Icon::Info;
    QColor colour;
    std::vector<InsightLine> lines;

    bool operator==(const InsightRow&) const = default;
};

// The overall figures the exam rules read; an absent figure counts as 0.
struct ExamFigures {
    double readiness = 0.0;        // R, 0 to 1
    double avgResponseTime = 0.0;  // T, seconds
    int totalQuestions = 0;        // Q
    int newCount = 0;              // N
    int wrongCount = 0;            // W
    double mastery = 0.0;          // M, 0 to 1
    int examMinutes = 0;           // E
    int examQuestions = 0;         // X
    double passPercentage = 0.0;   // P, 0 to 100
    int dueCount = 0;              // D
};

ExamFigures examFigures(QuizStatisticManager& statistics);

// Words the nested texts of a row (times, dates, numbers) in the interface language.
class InsightWording {
public:
    using Translate = std::function<QString(const Phrase&)>;
    InsightWording(Translate translate, QLocale locale)
        : m_translate(std::move(translate)), m_locale(std::move(locale)) {}

    QString duration(double seconds) const;  // rounded to whole seconds first
    QString seconds(double seconds) const;
    QString decimal(double value, int decimals) const;
    QString date(const std::string& isoTime) const;  // pattern "MMM d, y"
    const QLocale& locale() const { return m_locale; }

private:
    Translate m_translate;
    QLocale m_locale;
};

InsightRow readinessInsight(const ExamFigures& figures);
InsightRow outcomeInsight(const ExamFigures& figures);
InsightRow timeInsight(const ExamFigures& figures, const InsightWording& wording);
InsightRow focusInsight(const ExamFigures& figures);

// Time spent, consistency, the weakest category (only when it is one of the quiz's categories)
// and the time to mastery with its breakdown and recommendations.
std::vector<InsightRow> trainingInsightRows(const TrainingInsights& insights,
                                            const ContentList<QuestionCategory>& categories,
                                            const InsightWording& wording);

// "statistics.training_categoryStats" of a category's correct rate and question count.
Phrase categoryStatsPhrase(const CategoryPerformance& performance);

}  // namespace trainer
