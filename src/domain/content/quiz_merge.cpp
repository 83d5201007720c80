/*
 * Merges the user's quiz content into the shipped quiz: questions are merged by id, and categories
 * and explanations are appended.
 */
#include "domain/content/quiz_merge.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace trainer {
namespace {

template <typename T>
void append(ContentList<T>& list, const ContentList<T>& more) {
    for (const T& record : more) {
        list.push_back(record);
    }
}

// The user's question replaces the shipped one of its id in its place; the others follow.
void mergeQuestions(ContentList<Question>& questions, const ContentList<Question>& own) {
    std::unordered_map<int, const Question*> ownById;
    for (const Question& question : own) {
        // try_emplace keeps the first user question of each id, so a later one with a shipped id
        // is dropped.
        ownById.try_emplace(question.id, &question);
    }
    std::unordered_set<int> shippedIds;
    for (std::size_t index = 0; index < questions.size(); ++index) {
        // Read through a const view so that only a position whose id the user also has goes
        // through edit, where it is replaced in place.
        const int id = std::as_const(questions)[index].id;
        shippedIds.insert(id);
        if (const auto found = ownById.find(id); found != ownById.end()) {
            questions.edit(index) = *found->second;
        }
    }
    for (const Question& question : own) {
        // Questions whose ids the shipped list lacks are appended in the user's order, after every
        // shipped position.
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
