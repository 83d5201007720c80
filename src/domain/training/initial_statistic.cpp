/*
 * Builds a question's first statistic from its content alone, and later rebuilds that content
 * part. createInitialStatistic measures word counts against the quiz's means to get two length
 * factors. It feeds these, with difficulty, type and answer count, into
 * calculateInitialDifficulty, and estimates a response time from the words to read.
 * rebuildContentPart reruns createInitialStatistic and copies the learner's fields back over the
 * fresh estimate.
 */
#include "domain/training/initial_statistic.h"

#include <cmath>

#include "domain/training/learned_difficulty.h"

namespace trainer {
namespace {

// Weight per question type; the trailing 1.0 covers any value outside the listed cases.
double typeFactor(QuestionType type) {
    switch (type) {
        case QuestionType::SINGLE_CHOICE:
        case QuestionType::TRUE_FALSE:
            return 0.8;
        case QuestionType::MULTIPLE_CHOICE:
            return 1.0;
        case QuestionType::FILL_IN_THE_BLANKS:
            return 1.2;
        case QuestionType::MATCHING:
        case QuestionType::ORDERING:
            return 1.1;
        case QuestionType::TEXT_INPUT:
            return 0.9;
    }
    return 1.0;
}

}  // namespace

double calculateInitialDifficulty(QuestionDifficulty difficulty, QuestionType type, int answers,
                                  double questionLengthFactor, double answerLengthFactor) {
    if (answers == 0) {
        return 0.0;
    }
    const double position = static_cast<double>(enumIndex(difficulty));
    // For example, position 2 with MULTIPLE_CHOICE, 3 answers and both factors 1: 3 x 1.0 x (log2
    // 4 / 2 = 1) x 1 = 3.0.
    return (position + 1) * typeFactor(type) * (std::log2(answers + 1.0) / 2) *
           ((questionLengthFactor + answerLengthFactor) / 2);
}

QuestionStatistic createInitialStatistic(const Question& question, const QuizTextFigures& quiz,
                                         LocalDateTime now) {
    const QuestionWords words = QuestionWords::of(question);
    const int answers = static_cast<int>(words.answers.size());
    // Guards the mean answer length against a question with no answers.
    const double meanAnswer = answers == 0 ? 0.0 : static_cast<double>(words.answerTotal) / answers;
    const double questionFactor = words.question / quiz.meanQuestionWords();
    const double answerFactor = meanAnswer / quiz.meanAnswerWords();
    // Every word of question and answers counts as read. With 30 words: 30 / 3.33 ≈ 9.0, plus 0.1
    // x 30 = 3.0, plus 3.0, gives about 15.0.
    const double toRead = words.question + words.answerTotal;
    return {
        .questionId = question.id,
        .categoryId = question.questionCategoryId,
        .numberOfAnswers = answers,
        .questionLengthFactor = questionFactor,
        .answerLengthFactor = answerFactor,
        .difficulty = question.difficulty,
        .userDifficulty = calculateInitialDifficulty(question.difficulty, question.questionType,
                                                     answers, questionFactor, answerFactor),
        .avgResponseTime = toRead / 3.33 + 0.1 * toRead + 3.0,
        .questionAnswerHistory = "",
        .isFavorite = false,
        .questionStatus = QuestionAnswerStatus::NEW,
        .lastTrained = now,
        .nextTraining = addCalendarDays(now, 1),
    };
}

QuestionStatistic rebuildContentPart(const QuestionStatistic& statistic, const Question& question,
                                     const QuizTextFigures& quiz) {
    // Passing the old lastTrained as now keeps that time. nextTraining is copied back below,
    // replacing the computed day-later value.
    QuestionStatistic rebuilt = createInitialStatistic(question, quiz, statistic.lastTrained);
    rebuilt.questionAnswerHistory = statistic.questionAnswerHistory;
    rebuilt.isFavorite = statistic.isFavorite;
    rebuilt.questionStatus = statistic.questionStatus;
    rebuilt.nextTraining = statistic.nextTraining;
    // An unanswered question keeps the content estimate of difficulty; an answered one takes the
    // difficulty learned from its history.
    if (!rebuilt.questionAnswerHistory.empty()) {
        rebuilt.userDifficulty = calculatePerformanceDifficulty(rebuilt.questionAnswerHistory);
    }
    return rebuilt;
}

}  // namespace trainer
