#pragma once

// What the training settings offer: the priorities a run can be ordered by and the conditions
// that end a training run, their texts, the order shown for a stored order and the order a move
// in the list gives.

#include <QColor>
#include <QString>
#include <array>
#include <vector>

#include "domain/content/quiz_enums.h"

namespace trainer {

class Localisation;

// In declared order, without HARD, DUE and WEAKEST.
inline constexpr std::array<QuestionPriority, 5> kOfferedPriorities{
    QuestionPriority::NEW, QuestionPriority::WRONG, QuestionPriority::FAVORITES,
    QuestionPriority::CORRECT, QuestionPriority::FORGOTTEN};

inline constexpr std::array<StopCondition, 3> kOfferedStopConditions{
    StopCondition::ALL_ANSWERED, StopCondition::ALL_CORRECT, StopCondition::FIRST_WRONG};

// The stored order's offered priorities in stored order (each once), when it holds all five;
// else the offered priorities in declared order.
std::vector<QuestionPriority> shownPriorityOrder(const std::vector<QuestionPriority>& stored);

// The shown order after the row at `from` was dropped at `to`, both counted before the row is
// taken out: it goes to to - 1 when it moved down, else to `to`.
std::vector<QuestionPriority> reorderedPriorities(std::vector<QuestionPriority> shown, int from,
                                                  int to);

// The condition the selector shows: the stored one when offered, else ALL_ANSWERED.
StopCondition shownStopCondition(StopCondition stored);

// The title colour of a priority that has questions.
QColor priorityColour(QuestionPriority priority);

// "enums.questionPriority.<name in lower case>.name" / ".description", and the same under
// "enums.stopCondition.", translated.
QString getQuestionPriorityName(const Localisation& texts, QuestionPriority priority);
QString getQuestionPriorityDescription(const Localisation& texts, QuestionPriority priority);
QString getStopConditionName(const Localisation& texts, StopCondition condition);
QString getStopConditionDescription(const Localisation& texts, StopCondition condition);

}  // namespace trainer
