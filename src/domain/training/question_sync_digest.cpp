/*
 * Reduces each question to the four values its statistic copies and checks a statistic map against
 * that digest. syncDigestOf maps the questions in order through syncPartOf. statisticsInStep looks
 * up each part's id, so a missing statistic or a differing answer count, category or difficulty
 * makes it false; an empty digest gives true.
 */
#include "domain/training/question_sync_digest.h"

#include <algorithm>

namespace trainer {

QuestionSyncPart syncPartOf(const Question& question) {
    return {.id = question.id,
            .numberOfAnswers = static_cast<int>(question.answers.size()),
            .categoryId = question.questionCategoryId,
            .difficulty = question.difficulty};
}

bool statisticMatches(const QuestionStatistic& statistic, const QuestionSyncPart& part) {
    return statistic.numberOfAnswers == part.numberOfAnswers &&
           statistic.categoryId == part.categoryId && statistic.difficulty == part.difficulty;
}

std::vector<QuestionSyncPart> syncDigestOf(const ContentList<Question>& questions) {
    std::vector<QuestionSyncPart> digest;
    digest.reserve(questions.size());
    std::transform(questions.begin(), questions.end(), std::back_inserter(digest), syncPartOf);
    return digest;
}

bool statisticsInStep(const StatisticMap& statistics, const std::vector<QuestionSyncPart>& digest) {
    return std::all_of(digest.begin(), digest.end(), [&](const QuestionSyncPart& part) {
        const QuestionStatistic* statistic = statistics.find(part.id);
        return statistic != nullptr && statisticMatches(*statistic, part);
    });
}

}  // namespace trainer
