#pragma once

// The long-term achievements that a processed run can unlock, checked after every run: progress
// by coverage, mastery by the correct share. Implemented by the achievements of the quiz.

#include <functional>
#include <memory>

namespace trainer {

class ProgressAchievementChecks {
public:
    virtual ~ProgressAchievementChecks() = default;
    // Coverage from 0 to 1: the answered share of the quiz's questions.
    virtual void checkProgress(double coverage) = 0;
    // Mastery rate from 0 to 1: the share of questions with status CORRECT.
    virtual void checkMastery(double masteryRate) = 0;
};

// Makes the checks of one quiz id.
using ProgressAchievementChecksFactory =
    std::function<std::unique_ptr<ProgressAchievementChecks>(int quizId)>;

}  // namespace trainer
