/*
 * Holds one process-wide map from file stem to immutable parsed quiz, created on first use and
 * guarded by one mutex that find, add and clear each take; add prepares the quiz before it locks.
 */
#include "domain/content/shipped_quiz_cache.h"

#include <mutex>
#include <unordered_map>

namespace trainer::shipped_quiz_cache {
namespace {

struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const Quiz>> quizzes;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

}  // namespace

std::shared_ptr<const Quiz> find(const std::string& stem) {
    std::lock_guard lock(cache().mutex);
    const auto entry = cache().quizzes.find(stem);
    return entry == cache().quizzes.end() ? nullptr : entry->second;
}

std::shared_ptr<const Quiz> add(const std::string& stem, Quiz quiz) {
    quiz.questions.share();
    quiz.explanations.share();
    quiz.categories.share();
    auto kept = std::make_shared<const Quiz>(std::move(quiz));
    std::lock_guard lock(cache().mutex);
    // try_emplace keeps an earlier entry, so when a second add of the same stem races in, it
    // returns the first quiz.
    return cache().quizzes.try_emplace(stem, std::move(kept)).first->second;
}

void clear() {
    std::lock_guard lock(cache().mutex);
    cache().quizzes.clear();
}

}  // namespace trainer::shipped_quiz_cache
