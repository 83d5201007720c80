#pragma once

// Serialises every change of the quizzes' stored data (the quiz list, the user's own quiz files
// and the training parameters) across the process: a save started while another one runs waits
// for it, so two saves of one file never overlap. An operation that holds it may call others
// that take it again.

#include <mutex>

namespace trainer {

[[nodiscard]] std::unique_lock<std::recursive_mutex> lockQuizData();

}  // namespace trainer
