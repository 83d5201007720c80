#pragma once

// Records and surroundings for the learning engine's tests, built in code: questions with word
// counts chosen by the test, answers of a run, hand-made statistics, and an engine environment
// over a temporary documents folder with a settable clock and a seeded random source.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "domain/content/question.h"
#include "domain/support/clock.h"
#include "domain/support/random_source.h"
#include "domain/training/question_statistic.h"
#include "domain/training/quiz_result.h"
#include "domain/training/statistic_map.h"
#include "domain/training/statistics_environment.h"

namespace trainer::testing {

// A text of `count` words ("w1 w2 ...").
std::string words(int count);

// A question whose text has `textWords` words and one answer per entry of `answerWords`, each of
// that many words; the first answer is the correct one.
Question makeQuestion(int id, int categoryId, int textWords, const std::vector<int>& answerWords,
                      QuestionDifficulty difficulty = QuestionDifficulty::EASY,
                      QuestionType type = QuestionType::SINGLE_CHOICE);

QuestionResult answer(int questionId, bool correct, double seconds, bool favorite = false);
QuizResult runOf(LocalDateTime date, std::vector<QuestionResult> answers);

// A hand-made statistic: trained at `lastTrained`, due a day later.
QuestionStatistic statistic(int questionId, int categoryId, QuestionAnswerStatus status,
                            std::string history, LocalDateTime lastTrained);
StatisticMap mapOf(const std::vector<QuestionStatistic>& statistics);

// Results below documents/"data"/"results", the override metadata below documents/"data"/
// "quizzes", assets below `assetsRoot`.
StatisticsEnvironment testEnvironment(const std::filesystem::path& documents,
                                      const std::filesystem::path& assetsRoot,
                                      std::shared_ptr<const WallClock> clock,
                                      std::shared_ptr<RandomSource> random);

}  // namespace trainer::testing
