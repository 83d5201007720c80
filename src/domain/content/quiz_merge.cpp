#include "domain/content/quiz_merge.h"

#include <unordered_map>
#include <unordered_set>

namespace trainer {
namespace {

template <typename T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// The user's question replaces the shipped one of its id in its place; the others follow.
void mergeQuestions(std::vector<Question>& questions, const std::vector<Question>& own) {
    std::unordered_map<int, const Question*> ownById;
    for (const Question& question : own) {
        ownById.try_emplace(question.id, &question);
    }
    std::unordered_set<int> shippedIds;
    for (Question& question : questions) {
        shippedIds.insert(question.id);
        if (const auto found = ownById.find(question.id); found != ownById.end()) {
            question = *found->second;
        }
    }
    for (const Question& question : own) {
        if (!shippedIds.contains(question.id)) {
            questions.push_back(question);
        }
    }
}

}  // namespace

Quiz mergeUserContent(const Quiz& shipped, const Quiz& user) {
    Quiz merged = shipped;
    if (!user.questions.empty()) {
        mergeQuestions(merged.questions, user.questions);
    }
    append(merged.categories, user.categories);
    append(merged.explanations, user.explanations);
    return merged;
}

}  // namespace trainer
