/*
 * Plays a quiz run through a SessionManager as the quiz screen would, then feeds the finished
 * session to the statistics. recordRun takes the first questions, one per entry of correct, and
 * times each one on a settable monotonic clock. It records the answers chosenAnswers picks,
 * completes the session and hands it to processQuizResults.
 */
#include "tests/app/support/recorded_runs.h"

#include <algorithm>
#include <stdexcept>

#include "domain/config/app_config.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/session_manager.h"

namespace trainer::testing {
namespace {

// A correct run picks every correct answer, while a wrong run picks only the first incorrect one,
// so a question without a wrong answer gives an empty choice.
std::vector<int> chosenAnswers(const Question& question, bool correct) {
    std::vector<int> chosen;
    for (const Answer& answer : question.answers) {
        if (answer.isCorrect == correct) {
            chosen.push_back(answer.id);
            if (!correct) {
                break;
            }
        }
    }
    return chosen;
}

}  // namespace

QuizResult recordRun(const Quiz& quiz, const std::vector<bool>& correct,
                     QuizStatisticManager& statistics, const WallClock& clock, QuizMode mode,
                     int secondsEach) {
    if (correct.size() > quiz.questions.size()) {
        throw std::invalid_argument("The quiz has fewer questions than the run");
    }
    const std::vector<Question> asked(quiz.questions.begin(),
                                      quiz.questions.begin() + static_cast<long>(correct.size()));
    SettableMonotonicClock monotonic;
    SessionManager session(mode, quiz.id, AppConfig::instance().resultsPath(), clock, monotonic,
                           {.questions = asked});
    for (std::size_t i = 0; i < asked.size(); ++i) {
        session.startQuestionTimer();
        monotonic.advance(std::chrono::seconds(secondsEach));
        session.recordAnswer(asked[i], chosenAnswers(asked[i], correct[i]));
    }
    session.completeSession(nullptr, 0, 70.0);
    statistics.processQuizResults(session.currentSession());
    return session.currentSession();
}

}  // namespace trainer::testing
