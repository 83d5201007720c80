/*
 * Picks the question ids for a run. selectQuestions first narrows the statistics to eligible
 * pointers: those in the question bank when one is given, and always in a chosen category. It then
 * fixes a target count and either shuffles all eligible ids or builds a pool priority by priority
 * through fillQuestionListWithPriority. The pool is shuffled before it is returned. The pointers
 * point into the given statistic map and live only for the call. Nearly every step writes a debug
 * line under one tag.
 */
#include "domain/training/question_selection.h"

#include <algorithm>
#include <unordered_set>

#include "domain/support/log.h"
#include "domain/support/text_form.h"
#include "domain/training/question_priorities.h"

namespace trainer {
namespace {

using Eligible = std::vector<const QuestionStatistic*>;

void logLine(const std::string& message) {
    log::debug("QuizStatisticManager", message);
}

void logRequest(const SelectionRequest& request) {
    const auto& order = request.questionPriorityOrder;
    // True only for a present, non-empty order, matching the test that sends selectQuestions down
    // the random branch.
    const bool usesOrder = order && !order->empty();
    logLine("[QuizStatisticManager.getFilteredQuestions] Received: categoryIds=" +
            valueText(request.categoryIds) +
            ", maxQuestions=" + std::to_string(request.maxQuestions) +
            ", usePriorityOrder=" + valueText(usesOrder) + ", order=" + valueText(order));
    logLine("Starting getFilteredQuestions with:");
    logLine("categoryIds: " + valueText(request.categoryIds));
    logLine("maxNumberOfQuestions: " + std::to_string(request.maxQuestions));
    logLine("fillToMax: true");
    logLine("questionbank size: " + std::to_string(request.questionBank.size()));
    logLine("questionPriorityOrder: " + valueText(order));
    if (order) {
        logLine("Priority order details:");
        for (const QuestionPriority priority : *order) {
            logLine("- " + valueText(priority));
        }
    }
}

Eligible eligibleStatistics(const StatisticMap& statistics, const SelectionRequest& request) {
    std::unordered_set<int> bank;
    for (const Question& question : request.questionBank) {
        bank.insert(question.id);
    }
    // An empty bank set means no bank filter; otherwise only ids in the bank pass.
    if (bank.empty()) {
        logLine("Using all statistics, count: " + std::to_string(statistics.size()));
    } else {
        logLine("Using questionbank filter, validIds count: " + std::to_string(bank.size()));
    }
    // The category filter always applies, so an empty categoryIds leaves nothing eligible.
    const std::unordered_set<int> categories(request.categoryIds.begin(),
                                             request.categoryIds.end());
    Eligible eligible;
    for (const QuestionStatistic& statistic : statistics) {
        if ((bank.empty() || bank.contains(statistic.questionId)) &&
            categories.contains(statistic.categoryId)) {
            // Pointers keep statistics order, which decides which members of a priority are taken
            // first.
            eligible.push_back(&statistic);
        }
    }
    logLine("After category filtering, eligibleQuestions count: " +
            std::to_string(eligible.size()));
    return eligible;
}

// Appends the eligible ids not chosen yet, in eligible order, until `target` ids are reached.
void appendRemaining(const Eligible& eligible, std::unordered_set<int>& chosen,
                     std::vector<int>& result, std::size_t target) {
    for (const QuestionStatistic* statistic : eligible) {
        // Checked before each id, so the result never grows past target.
        if (result.size() >= target) {
            return;
        }
        // insert reports false for an id already taken, so an id chosen by an earlier priority is
        // not added twice.
        if (chosen.insert(statistic->questionId).second) {
            result.push_back(statistic->questionId);
        }
    }
}

// Feeds only the log line in the top-up step.
std::size_t countRemaining(const Eligible& eligible, const std::unordered_set<int>& chosen) {
    return static_cast<std::size_t>(
        std::count_if(eligible.begin(), eligible.end(), [&](const QuestionStatistic* statistic) {
            return !chosen.contains(statistic->questionId);
        }));
}

Eligible primaryCandidates(const Eligible& eligible, const std::unordered_set<int>& chosen,
                           QuestionPriority priority, LocalDateTime now) {
    logLine("Getting primary candidates for priority: " + valueText(priority));
    // chosen holds distinct ids taken from eligible, so it is never larger and the subtraction
    // cannot wrap.
    logLine("Eligible questions count: " + std::to_string(eligible.size() - chosen.size()));
    Eligible candidates;
    for (const QuestionStatistic* statistic : eligible) {
        if (!chosen.contains(statistic->questionId) &&
            belongsForSelection(priority, *statistic, now)) {
            candidates.push_back(statistic);
        }
    }
    if (priority == QuestionPriority::CORRECT) {
        logLine("Found " + std::to_string(candidates.size()) + " correct questions");
    }
    return candidates;
}

// Shuffling before cutting keeps a random subset rather than the first ids in eligible order. With
// 5 ids and count 3, three random ids remain. A count above the size keeps all of them.
std::vector<int> shuffledPrefix(std::vector<int> ids, std::size_t count, RandomSource& random) {
    shuffle(ids, random);
    ids.resize(std::min(count, ids.size()));
    return ids;
}

}  // namespace

std::vector<int> fillQuestionListWithPriority(const Eligible& eligible,
                                              const std::vector<QuestionPriority>& order,
                                              std::size_t target, LocalDateTime now) {
    logLine("Starting _fillQuestionListWithPriority");
    logLine("Initial eligible questions count: " + std::to_string(eligible.size()));
    logLine("Target count: " + std::to_string(target));
    std::vector<int> result;
    std::unordered_set<int> chosen;
    for (const QuestionPriority priority : order) {
        // Once target is met, the remaining priorities are skipped entirely.
        if (result.size() >= target) {
            logLine("Reached target count, stopping priority processing");
            break;
        }
        logLine("Processing priority: " + valueText(priority));
        logLine("Current result count: " + std::to_string(result.size()));
        const Eligible candidates = primaryCandidates(eligible, chosen, priority, now);
        logLine("Found " + std::to_string(candidates.size()) + " candidates for priority " +
                valueText(priority));
        const std::size_t before = result.size();
        // A priority may be taken only in part; its earliest members in eligible order win the
        // remaining places.
        appendRemaining(candidates, chosen, result, target);
        logLine("Added " + std::to_string(result.size() - before) + " questions for priority " +
                valueText(priority));
        logLine("Total selected so far: " + std::to_string(result.size()));
    }
    // Tops up from the whole eligible list in its order. Falling short of target afterwards means
    // every eligible id is already in the result.
    if (result.size() < target) {
        logLine("Adding " + std::to_string(countRemaining(eligible, chosen)) +
                " remaining questions to reach target");
        appendRemaining(eligible, chosen, result, target);
    }
    logLine("Final result count: " + std::to_string(result.size()));
    return result;
}

std::vector<int> selectQuestions(const StatisticMap& statistics, const SelectionRequest& request,
                                 LocalDateTime now, RandomSource& random) {
    logRequest(request);
    const Eligible eligible = eligibleStatistics(statistics, request);
    if (eligible.empty()) {
        logLine("No eligible questions found after filtering");
        return {};
    }
    // With maxQuestions 20 and 12 eligible, the target stays 20. The shuffled prefix and the fill
    // simply stop at the 12 that exist.
    const std::size_t target =
        request.maxQuestions > 0 ? static_cast<std::size_t>(request.maxQuestions) : eligible.size();
    logLine("Target count of questions: " + std::to_string(target));
    const auto& order = request.questionPriorityOrder;
    if (!order || order->empty()) {
        logLine("No priority order specified, getting random questions");
        std::vector<int> ids;
        ids.reserve(eligible.size());
        for (const QuestionStatistic* statistic : eligible) {
            ids.push_back(statistic->questionId);
        }
        std::vector<int> result = shuffledPrefix(std::move(ids), target, random);
        logLine("Returning " + std::to_string(result.size()) + " random questions");
        return result;
    }
    logLine("Using priority order: " + valueText(*order));
    std::vector<int> chosen = fillQuestionListWithPriority(eligible, *order, target, now);
    logLine("After priority filtering, questionPool count: " + std::to_string(chosen.size()));
    if (chosen.size() < target) {
        // Every eligible question is already in the list: there is nothing further to add.
        logLine("Filling to max with random questions");
        // Shuffled so the run is not asked in priority order.
        shuffle(chosen, random);
        logLine("Returning " + std::to_string(chosen.size()) + " questions after filling");
        return chosen;
    }
    // Here chosen.size() equals target, because the fill never exceeds it. The resize therefore
    // cuts nothing, and the shuffle only sets the run order.
    std::vector<int> result = shuffledPrefix(std::move(chosen), target, random);
    logLine("Returning " + std::to_string(result.size()) + " questions from priority pool");
    return result;
}

}  // namespace trainer
