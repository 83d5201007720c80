/*
 * One process-wide recursive mutex, created on first call, guards quiz data.
 */
#include "domain/content/quiz_data_lock.h"

namespace trainer {

std::unique_lock<std::recursive_mutex> lockQuizData() {
    static std::recursive_mutex mutex;
    return std::unique_lock(mutex);
}

}  // namespace trainer
