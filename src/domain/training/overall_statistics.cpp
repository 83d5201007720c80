/*
 * Folds a quiz's per-question statistics into one OverallStatistics record. A single pass counts
 * statuses, favourites and due dates and sums times, difficulty and words. The sums are then
 * divided into averages and shares, and the readiness figures are derived from those shares and
 * the exam settings. toJson writes the finished record as one object with a fixed key per field.
 */
#include "domain/training/overall_statistics.h"

#include "domain/support/json_reading.h"
#include "domain/support/log.h"
#include "domain/support/text_form.h"
#include "domain/training/exam_readiness.h"

namespace trainer {
namespace {

// Running totals used only during the pass; they feed the averages and shares rather than the
// record directly.
struct Sums {
    int answered = 0;
    int masteredCC = 0;
    int questionWords = 0;
    double answeredResponseTime = 0.0;
    double difficulty = 0.0;
};

// Each of the four listed statuses increments its own counter; a value outside them is counted
// nowhere.
void countStatus(OverallStatistics& overall, QuestionAnswerStatus status) {
    switch (status) {
        case QuestionAnswerStatus::CORRECT:
            ++overall.correctCount;
            break;
        case QuestionAnswerStatus::WRONG:
            ++overall.wrongCount;
            break;
        case QuestionAnswerStatus::FORGOTTEN:
            ++overall.forgottenCount;
            break;
        case QuestionAnswerStatus::NEW:
            ++overall.newCount;
            break;
    }
}

// Compares calendar dates, not times. A due time earlier today still counts as due today, not
// overdue. Any earlier date is overdue, and later dates count in neither.
void countDue(OverallStatistics& overall, LocalDateTime nextTraining, LocalDateTime now) {
    const int days = calendarDaysBetween(now, nextTraining);
    if (days == 0) {
        ++overall.dueTodayCount;
    } else if (days < 0) {
        ++overall.overdueCount;
    }
}

}  // namespace

Json OverallStatistics::toJson() const {
    return Json::object({{"totalQuestions", totalQuestions},
                         {"avgResponseTime", avgResponseTime},
                         {"avgDifficulty", avgDifficulty},
                         {"avgQuestionWords", avgQuestionWords},
                         {"totalAnswerWords", totalAnswerWords},
                         {"correctCount", correctCount},
                         {"wrongCount", wrongCount},
                         {"forgottenCount", forgottenCount},
                         {"newCount", newCount},
                         {"coverage", coverage},
                         {"favoriteCount", favoriteCount},
                         {"dueTodayCount", dueTodayCount},
                         {"overdueCount", overdueCount},
                         {"masteryRate", masteryRate},
                         {"masteryLevelCC", masteryLevelCC},
                         {"timeReadiness", timeReadiness},
                         {"examReadiness", examReadiness}});
}

OverallStatistics calculateOverallStatistics(const StatisticMap& statistics,
                                             const QuizTextFigures& quiz, const ExamSettings& exam,
                                             LocalDateTime now) {
    log::debug("QuizStatisticManager",
               "Calculating overall statistics using loaded metadata: time=" +
                   std::to_string(exam.timeForExam) +
                   ", questions=" + std::to_string(exam.questionsInExam) +
                   ", pass=" + formatReal(exam.percentageToPass));
    OverallStatistics overall;
    // Returning here keeps the divisions by the statistic count below from ever dividing by zero.
    if (statistics.empty()) {
        log::debug("QuizStatisticManager", "No statistics available");
        return overall;
    }
    Sums sums;
    for (const QuestionStatistic& statistic : statistics) {
        // Only statistics with a history count as answered. avgResponseTime and accuracy divide by
        // this count, so unanswered questions do not pull them toward zero.
        if (!statistic.questionAnswerHistory.empty()) {
            ++sums.answered;
            sums.answeredResponseTime += statistic.avgResponseTime;
        }
        sums.masteredCC += statistic.isMastered() ? 1 : 0;
        sums.difficulty += statistic.userDifficulty;
        // A statistic whose question the quiz cannot supply adds no words. It still counts in the
        // total that divides avgQuestionWords.
        if (const QuestionWords* words = quiz.wordsOf(statistic.questionId)) {
            sums.questionWords += words->question;
            overall.totalAnswerWords += words->answerTotal;
        }
        countStatus(overall, statistic.questionStatus);
        overall.favoriteCount += statistic.isFavorite ? 1 : 0;
        countDue(overall, statistic.nextTraining, now);
    }
    // Shares divide by every statistic, answered or not. For example, 10 statistics with 4
    // answered give coverage 0.4.
    const double total = static_cast<double>(statistics.size());
    overall.totalQuestions = static_cast<int>(statistics.size());
    overall.avgResponseTime = sums.answered == 0 ? 0.0 : sums.answeredResponseTime / sums.answered;
    overall.avgDifficulty = sums.difficulty / total;
    // The int sum is divided by a double, so the average keeps its fraction instead of being
    // truncated.
    overall.avgQuestionWords = sums.questionWords / total;
    overall.coverage = sums.answered / total;
    // masteryRate divides CORRECT by all statistics, while accuracy divides it by the answered
    // ones. Three CORRECT among 4 answered of 10 gives 0.3 and 0.75.
    overall.masteryRate = overall.correctCount / total;
    overall.masteryLevelCC = sums.masteredCC / total;
    const double accuracy =
        sums.answered == 0 ? 0.0 : static_cast<double>(overall.correctCount) / sums.answered;
    // timeReadiness must be computed first because examReadiness takes it as an input.
    overall.timeReadiness = calculateTimeReadiness(overall.avgResponseTime, exam);
    overall.examReadiness = calculateExamReadiness(overall.coverage, overall.masteryLevelCC,
                                                   accuracy, overall.timeReadiness, exam);
    return overall;
}

}  // namespace trainer
