/*
 * Drives one quiz run over a session object. The constructor drops question ids the quiz does not
 * hold and builds an index from id to position in the quiz. It gives the session only the run's
 * questions and their statistics, then shows the first question and starts its timer. Actions
 * check the ending flag first, and most also check the submitted flag. submit, goToNextQuestion
 * and markForReview return a stop condition when the run should end and nothing otherwise. Once
 * beginEnd has been called these actions are ignored, and complete hands the session on to be
 * stored.
 */
#include "app/run/quiz_run.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "domain/support/log.h"
#include "domain/support/text_form.h"
#include "domain/training/quiz_statistic_manager.h"

namespace trainer {
namespace {

constexpr const char* kLogSource = "QuizScreen";

std::map<int, std::size_t> indexOfQuestions(const Quiz& quiz) {
    std::map<int, std::size_t> index;
    for (std::size_t i = 0; i < quiz.questions.size(); ++i) {
        // try_emplace keeps the first position when the quiz holds an id twice.
        index.try_emplace(quiz.questions[i].id, i);
    }
    return index;
}

// A run can only ask questions the quiz holds.
RunSetup withKnownQuestions(RunSetup setup) {
    const auto index = indexOfQuestions(setup.quiz);
    std::erase_if(setup.questionIds, [&](int id) {
        if (index.contains(id)) {
            return false;
        }
        log::debug(kLogSource, "Leaving out question id " + std::to_string(id) +
                                   ", which the quiz does not hold");
        return true;
    });
    // An empty list after filtering means no question can be asked, so construction fails.
    if (setup.questionIds.empty()) {
        throw std::invalid_argument("A run needs at least one question of its quiz");
    }
    return setup;
}

SessionQuestions sessionQuestionsOf(const RunSetup& setup) {
    // Duplicate ids collapse here, and the questions follow the quiz's order, not the run's.
    const std::set<int> ids(setup.questionIds.begin(), setup.questionIds.end());
    std::vector<Question> questions;
    for (const Question& question : setup.quiz.questions) {
        if (ids.contains(question.id)) {
            questions.push_back(question);
        }
    }
    std::vector<QuestionStatistic> statistics;
    // Without a statistic manager the session gets no statistics.
    if (setup.statisticManager) {
        for (const QuestionStatistic& statistic : setup.statisticManager->statistics()) {
            if (ids.contains(statistic.questionId)) {
                statistics.push_back(statistic);
            }
        }
    }
    return {.questions = std::move(questions), .questionsStatistics = std::move(statistics)};
}

void logLine(const std::string& message) {
    log::debug(kLogSource, message);
}

}  // namespace

QuizRun::QuizRun(RunSetup setup, RunSurroundings surroundings)
    : m_setup(withKnownQuestions(std::move(setup))),
      m_surroundings(std::move(surroundings)),
      m_questionIndex(indexOfQuestions(m_setup.quiz)),
      m_session(m_setup.mode, m_setup.quiz.id, m_surroundings.resultsFolder, *m_surroundings.clock,
                *m_surroundings.monotonicClock, sessionQuestionsOf(m_setup)) {
    showQuestion(0);
    m_session.startQuestionTimer();
}

const Question& QuizRun::questionAt(std::size_t index) const {
    // Run index to question id to position in the quiz; at throws for an index past the run.
    return m_setup.quiz.questions[m_questionIndex.at(m_setup.questionIds.at(index))];
}

const std::vector<int>& QuizRun::selection(int questionId) const {
    // A static empty list lets a question with no selection still be returned by reference.
    static const std::vector<int> none;
    const auto found = m_selectedAnswers.find(questionId);
    return found == m_selectedAnswers.end() ? none : found->second;
}

const QuestionResult* QuizRun::resultOf(int questionId) const {
    const auto& results = m_session.currentSession().questionsInSession;
    // The first result for the id; null while the question has none.
    const auto found = std::ranges::find(results, questionId, &QuestionResult::questionId);
    return found == results.end() ? nullptr : &*found;
}

// A result without answers is a review mark, unless the question has no answers to give: such a
// question counts as answered once submitted, so it never holds up the run.
bool QuizRun::isAnswered(int questionId) const {
    const QuestionResult* result = resultOf(questionId);
    return result && (!result->givenAnswerIds.empty() || !result->markedReview);
}

bool QuizRun::isMarkedForReview(int questionId) const {
    return m_session.isMarkedForReview(questionId);
}

bool QuizRun::canSubmit() const {
    const Question& question = currentQuestion();
    // A question without answers can be submitted with nothing selected.
    return !m_isEnding && !m_isSubmitted &&
           (!selection(question.id).empty() || question.answers.empty());
}

void QuizRun::showQuestion(std::size_t index) {
    m_currentIndex = index;
    // Counts every show, returning to a question included.
    ++m_questionShows;
    const int id = currentQuestion().id;
    // A question already answered is shown as submitted; one only marked for review opens again
    // for answering.
    m_isSubmitted = isAnswered(id);
    m_isCurrentFavorite = m_session.isFavorite(id);
}

void QuizRun::selectAnswer(int answerId) {
    if (m_isEnding || m_isSubmitted) {
        return;
    }
    std::vector<int>& selected = m_selectedAnswers[currentQuestion().id];
    // Choosing an answer again removes it, so each call toggles; selections are kept per question
    // id across jumps.
    if (const auto found = std::ranges::find(selected, answerId); found != selected.end()) {
        selected.erase(found);
    } else {
        selected.push_back(answerId);
    }
}

RunStep QuizRun::submit() {
    if (m_isEnding || m_isSubmitted) {
        return std::nullopt;
    }
    const Question& question = currentQuestion();
    const QuestionResult result = m_session.recordAnswer(question, selection(question.id));
    m_isSubmitted = true;
    // Only a wrong answer under FIRST_WRONG ends the run at once; the result is recorded first
    // either way.
    if (m_setup.parameters.currentStopCondition == StopCondition::FIRST_WRONG &&
        !result.answeredCorrectly) {
        logLine("FIRST_WRONG triggered. Ending session.");
        return StopCondition::FIRST_WRONG;
    }
    // The run then waits for the next call to goToNextQuestion.
    if (m_setup.parameters.showCorrectOnSubmit) {
        logLine("handleSubmit: Answer submitted, waiting for Next button.");
        return std::nullopt;
    }
    return goToNextQuestion();
}

std::optional<std::size_t> QuizRun::nextOpenIndex() const {
    const std::size_t count = m_setup.questionIds.size();
    // Starts after the current question and wraps: with 5 questions and the current at 3, indices
    // 4, 0, 1, 2 are tried. The current question is never returned, and a one-question run has no
    // next.
    for (std::size_t step = 1; step < count; ++step) {
        const std::size_t index = (m_currentIndex + step) % count;
        if (!isAnswered(m_setup.questionIds[index])) {
            return index;
        }
    }
    return std::nullopt;
}

RunStep QuizRun::goToNextQuestion() {
    if (m_isEnding) {
        return std::nullopt;
    }
    if (const auto next = nextOpenIndex()) {
        showQuestion(*next);
        m_session.startQuestionTimer();
        return std::nullopt;
    }
    // Without a shown page the run neither ends nor moves.
    if (!m_surroundings.isPageShown()) {
        logLine("goToNextQuestion: No unanswered questions found, but context was not mounted.");
        return std::nullopt;
    }
    // Exams never take this path; in training it ends only with no wrong answers left, and a
    // failed reopen falls through to ALL_ANSWERED.
    if (!isExam() && m_setup.parameters.currentStopCondition == StopCondition::ALL_CORRECT) {
        const std::vector<QuestionResult> wrong = m_session.getIncorrectlyAnsweredQuestions();
        if (wrong.empty()) {
            logLine("ALL_CORRECT: All questions answered correctly, ending session.");
            return StopCondition::ALL_CORRECT;
        }
        if (reopenWrongAnswers(wrong.front().questionId)) {
            return std::nullopt;
        }
    }
    logLine(isExam() ? "EXAM: All questions answered/marked, ending session."
                     : "TRAINING (Non-ALL_CORRECT): All questions answered, ending session.");
    return StopCondition::ALL_ANSWERED;
}

// The wrong answers become open again and the run goes on at the first of them, its selection
// cleared; false when that question is not part of the run.
bool QuizRun::reopenWrongAnswers(int firstWrongId) {
    // The reset happens before the lookup, so it stands even when false is returned; only the
    // first question's selection is cleared here.
    m_session.resetIncorrectAnswers();
    const auto found = std::ranges::find(m_setup.questionIds, firstWrongId);
    if (found == m_setup.questionIds.end()) {
        logLine("ALL_CORRECT: Could not find index for first incorrect question ID: " +
                std::to_string(firstWrongId));
        return false;
    }
    const auto index = static_cast<std::size_t>(found - m_setup.questionIds.begin());
    m_selectedAnswers.erase(firstWrongId);
    showQuestion(index);
    m_session.startQuestionTimer();
    logLine("ALL_CORRECT: Resetting incorrect answers and navigating to question index " +
            std::to_string(index));
    return true;
}

RunStep QuizRun::markForReview() {
    // Only in an exam and only for a question not yet submitted; a mark without answers leaves the
    // question open, so the run can come back to it.
    if (m_isEnding || !isExam() || m_isSubmitted) {
        return std::nullopt;
    }
    m_session.markForReview(currentQuestion().id);
    return goToNextQuestion();
}

void QuizRun::toggleFavorite() {
    if (m_isEnding) {
        return;
    }
    // The session returns the new state, which the flag then mirrors.
    m_isCurrentFavorite = m_session.toggleFavorite(currentQuestion().id);
}

void QuizRun::jumpTo(std::size_t index) {
    // A jump to the current question or past the end is ignored.
    if (m_isEnding || index == m_currentIndex || index >= m_setup.questionIds.size()) {
        return;
    }
    const int id = m_setup.questionIds[index];
    const QuestionResult* result = resultOf(id);
    log::debug("[Drawer Nav] Target QID: " + std::to_string(id));
    log::debug("[Drawer Nav] Session Entry Found: " + valueText(result != nullptr));
    if (result) {
        log::debug("[Drawer Nav] Session Entry givenAnswerIds: " +
                   valueText(result->givenAnswerIds));
        log::debug("[Drawer Nav] Session Entry markedReview: " + valueText(result->markedReview));
    }
    showQuestion(index);
    log::debug("[Drawer Nav] Calculated alreadyTrulyAnswered: " + valueText(m_isSubmitted));
    log::debug("[Drawer Nav] Setting isSubmitted to: " + valueText(m_isSubmitted));
    // A question already answered does not restart its timer.
    if (m_isSubmitted) {
        log::debug("[Drawer Nav] NOT starting question timer");
    } else {
        log::debug("[Drawer Nav] Starting question timer");
        m_session.startQuestionTimer();
    }
}

bool QuizRun::beginEnd() {
    // Returns true only to the first caller, so the run starts ending once.
    if (m_isEnding) {
        return false;
    }
    m_isEnding = true;
    return true;
}

StoredRunParts QuizRun::complete(AchievementAnnouncer* announcer) {
    // Dereferences the statistic manager, so completing needs one even though the session can be
    // built without it.
    return completeRun(m_session, *m_setup.statisticManager, announcer,
                       m_setup.parameters.timeInMin, m_setup.parameters.percentageToPass);
}

RunTally QuizRun::tally() const {
    const auto& results = m_session.currentSession().questionsInSession;
    RunTally tally{
        .correct = static_cast<int>(std::ranges::count_if(
            results, [](const QuestionResult& result) { return result.answeredCorrectly; })),
        .answered = static_cast<int>(results.size()),
        .total = static_cast<int>(m_setup.questionIds.size())};
    // The percentage is of answered questions, not of all: 7 correct of 9 results is 77.8, rounded
    // to 78; answered counts every result in the session, review marks included.
    tally.percentage = tally.answered == 0
                           ? 0
                           : static_cast<int>(std::lround(100.0 * tally.correct / tally.answered));
    return tally;
}

}  // namespace trainer
