#pragma once

// How ready a learner is for the exam: whether the answers are quick enough for the exam's time,
// and an overall readiness that never exceeds the share of questions answered.

#include "domain/training/exam_settings.h"

namespace trainer {

// 1.0 when the mean response time fits the exam's time per question, else the allowed time over
// the mean; 0.0 unless both exam figures and the mean are above 0.
double calculateTimeReadiness(double avgResponseTime, const ExamSettings& exam);

// The lesser of the coverage and base x (accuracy / pass mark), within 0 to 1, where base =
// 0.6 x mastery + 0.2 x accuracy + 0.2 x time readiness, within 0 to 1. Accuracy is the correct
// share of the answered questions, mastery the share of histories ending with two correct
// answers. 0.0 without a pass mark.
double calculateExamReadiness(double coverage, double masteryLevel, double accuracy,
                              double timeReadiness, const ExamSettings& exam);

}  // namespace trainer
