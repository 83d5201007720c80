#include "content/quiz_merge.h"

#include <unordered_map>
#include <unordered_set>

namespace trainer {
namespace {

template <typename T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

Quiz mergeUserContent(const Quiz& shipped, const Quiz& user) {
    std::unordered_map<int, const Question*> userById;
    for (const Question& question : user.questions) {
        userById.try_emplace(question.id, &question);
    }
    Quiz merged = shipped;
    std::unordered_set<int> shippedIds;
    for (Question& question : merged.questions) {
        shippedIds.insert(question.id);
        if (const auto own = userById.find(question.id); own != userById.end()) {
            question = *own->second;
        }
    }
    for (const Question& question : user.questions) {
        if (!shippedIds.contains(question.id)) {
            merged.questions.push_back(question);
        }
    }
    append(merged.categories, user.categories);
    append(merged.explanations, user.explanations);
    return merged;
}

}  // namespace trainer
