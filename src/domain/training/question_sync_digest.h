#pragma once

// What a quiz's questions give their statistics, and only that (id, answer count, category,
// difficulty): enough to tell that the statistics are in step with the questions without the
// questions themselves.

#include <vector>

#include "domain/content/content_list.h"
#include "domain/content/question.h"
#include "domain/training/statistic_map.h"

namespace trainer {

struct QuestionSyncPart {
    int id = 0;
    int numberOfAnswers = 0;
    int categoryId = 0;
    QuestionDifficulty difficulty = QuestionDifficulty::MODERATE;
};

QuestionSyncPart syncPartOf(const Question& question);
// Whether the statistic was made from a question with that part.
bool statisticMatches(const QuestionStatistic& statistic, const QuestionSyncPart& part);

// The parts of the questions, in their order.
std::vector<QuestionSyncPart> syncDigestOf(const ContentList<Question>& questions);
// True when every question of the digest has a statistic that matches it: bringing the
// statistics in step with those questions would then change nothing.
bool statisticsInStep(const StatisticMap& statistics, const std::vector<QuestionSyncPart>& digest);

}  // namespace trainer
