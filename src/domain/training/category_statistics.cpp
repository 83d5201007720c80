/*
 * Groups question statistics by category id and turns each group into counts, rates and means.
 * calculateCategoryPerformances makes two passes. The first appends a CategoryPerformance the
 * first time an id appears and counts every statistic into it. The second has finish() divide the
 * accumulated sums by the count. Every count call must come before the single finish call per
 * entry, because the two mean fields hold plain sums in between. categoryStatisticsJson writes the
 * counts and means but not the rates.
 */
#include "domain/training/category_statistics.h"

#include <unordered_map>

#include "domain/support/json_reading.h"

namespace trainer {
namespace {

// Adds one to totalQuestions and one to the count matching the statistic's status, so the four
// listed statuses partition the total.
void count(CategoryPerformance& category, const QuestionStatistic& statistic) {
    ++category.totalQuestions;
    switch (statistic.questionStatus) {
        case QuestionAnswerStatus::CORRECT:
            ++category.correctCount;
            break;
        case QuestionAnswerStatus::WRONG:
            ++category.incorrectCount;
            break;
        case QuestionAnswerStatus::FORGOTTEN:
            ++category.forgottenCount;
            break;
        case QuestionAnswerStatus::NEW:
            ++category.unansweredCount;
            break;
    }
    // Sums until finish() turns them into means.
    category.avgDifficulty += statistic.userDifficulty;
    category.avgResponseTime += statistic.avgResponseTime;
}

// Must run exactly once per entry, since a second call would divide the means again. Entries built
// by calculateCategoryPerformances always have totalQuestions of at least 1, so total is never 0
// there. wrongRate counts forgotten answers as wrong too: 2 wrong and 1 forgotten of 6 gives 0.5,
// while forgottenRate is 1/6.
void finish(CategoryPerformance& category) {
    // Held as a double so the integer counts divide as reals: 2 correct of 3 gives about 0.667
    // rather than 0.
    const double total = category.totalQuestions;
    category.avgDifficulty /= total;
    category.avgResponseTime /= total;
    category.correctRate = category.correctCount / total;
    category.wrongRate = (category.incorrectCount + category.forgottenCount) / total;
    category.forgottenRate = category.forgottenCount / total;
    category.newRate = category.unansweredCount / total;
}

}  // namespace

std::vector<CategoryPerformance> calculateCategoryPerformances(const StatisticMap& statistics) {
    std::vector<CategoryPerformance> categories;
    std::unordered_map<int, std::size_t> position;
    for (const QuestionStatistic& statistic : statistics) {
        // position maps each category id to its index in categories. try_emplace stores
        // categories.size() only for an unseen id, which is exactly the index the push_back below
        // fills.
        const auto [found, added] = position.try_emplace(statistic.categoryId, categories.size());
        if (added) {
            categories.push_back({.categoryId = statistic.categoryId});
        }
        count(categories[found->second], statistic);
    }
    for (CategoryPerformance& category : categories) {
        finish(category);
    }
    return categories;
}

// Keys are the decimal ids, so an id repeated in the vector would overwrite its earlier object;
// calculateCategoryPerformances yields each id once.
Json categoryStatisticsJson(const std::vector<CategoryPerformance>& categories) {
    Json file = Json::object();
    for (const CategoryPerformance& c : categories) {
        file[std::to_string(c.categoryId)] = Json::object({{"categoryId", c.categoryId},
                                                           {"totalQuestions", c.totalQuestions},
                                                           {"correctCount", c.correctCount},
                                                           {"incorrectCount", c.incorrectCount},
                                                           {"forgottenCount", c.forgottenCount},
                                                           {"unansweredCount", c.unansweredCount},
                                                           {"avgDifficulty", c.avgDifficulty},
                                                           {"avgResponseTime", c.avgResponseTime}});
    }
    return file;
}

}  // namespace trainer
