/*
 * Counts a session's correctly answered question results and turns that count into a score phrase
 * and a rounded percent.
 */
#include "app/widgets/session_texts.h"

#include <algorithm>
#include <cmath>

namespace trainer {
namespace {

int correctAnswers(const QuizResult& session) {
    return static_cast<int>(
        std::count_if(session.questionsInSession.begin(), session.questionsInSession.end(),
                      [](const QuestionResult& result) { return result.answeredCorrectly; }));
}

}  // namespace

Phrase sessionScore(const QuizResult& session) {
    return {"trainingHistory.sessionScore",
            {QString::number(correctAnswers(session)),
             QString::number(session.questionsInSession.size())}};
}

int sessionPercent(const QuizResult& session) {
    const auto total = session.questionsInSession.size();
    if (total == 0) {
        return 0;
    }
    // lround rounds halves away from zero: 7 of 9 is 77.8, giving 78; 1 of 8 is 12.5, giving 13.
    return static_cast<int>(
        std::lround(100.0 * correctAnswers(session) / static_cast<double>(total)));
}

}  // namespace trainer
