// What the training settings offer: the priority order shown for a stored one, the order a move
// in the list gives, and the stop condition shown for a stored one.

#include <gtest/gtest.h>

#include <ostream>

#include "app/pages/training_choices.h"
#include "domain/support/text_form.h"

namespace trainer {
namespace {

using enum QuestionPriority;
using Order = std::vector<QuestionPriority>;

// A stored priority order and the order the settings list should show for it.
struct ShownCase {
    const char* name;
    Order stored;
    Order shown;

    friend void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }
};

class ShownPriorityOrder : public ::testing::TestWithParam<ShownCase> {};

// On failure, the order that was actually shown is printed through valueText.
TEST_P(ShownPriorityOrder, KeepsTheStoredOrderOnlyWhenItHoldsAllFiveOffered) {
    EXPECT_EQ(shownPriorityOrder(GetParam().stored), GetParam().shown)
        << valueText(shownPriorityOrder(GetParam().stored));
}

// Traced cases: a stored order holding all five offered priorities is shown as it is. One missing
// CORRECT falls back to the fixed order NEW, WRONG, FAVORITES, CORRECT, FORGOTTEN, the same as an
// empty one. HARD and DUE are not offered, so they are dropped and the rest keep their stored
// places. A repeated priority keeps only its first place.
INSTANTIATE_TEST_SUITE_P(
    StoredOrders, ShownPriorityOrder,
    ::testing::Values(ShownCase{"DefaultOrder",
                                {NEW, WRONG, FORGOTTEN, FAVORITES, CORRECT},
                                {NEW, WRONG, FORGOTTEN, FAVORITES, CORRECT}},
                      ShownCase{"WithoutCorrect",
                                {NEW, WRONG, FORGOTTEN, FAVORITES},
                                {NEW, WRONG, FAVORITES, CORRECT, FORGOTTEN}},
                      ShownCase{"HardAndDueLeftOut",
                                {HARD, CORRECT, DUE, FORGOTTEN, NEW, FAVORITES, WRONG},
                                {CORRECT, FORGOTTEN, NEW, FAVORITES, WRONG}},
                      ShownCase{"RepeatedPriorityShowsOnce",
                                {WRONG, WRONG, NEW, FAVORITES, CORRECT, FORGOTTEN},
                                {WRONG, NEW, FAVORITES, CORRECT, FORGOTTEN}},
                      ShownCase{"Empty", {}, {NEW, WRONG, FAVORITES, CORRECT, FORGOTTEN}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoveCase {
    const char* name;
    int from;
    int to;
    Order result;

    friend void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }
};

class PriorityMove : public ::testing::TestWithParam<MoveCase> {};

// The drop place is an index in the list before the row is removed. Moving row 0 to place 3 puts
// NEW before CORRECT, at index 2 once it is gone. Place 5 is after the last row, and place 3 for
// row 2 is directly below itself, so nothing moves. Place 9 lies outside the list and changes
// nothing.
TEST_P(PriorityMove, CountsTheDropPlaceBeforeTheRowIsTakenOut) {
    const Order shown{NEW, WRONG, FAVORITES, CORRECT, FORGOTTEN};
    EXPECT_EQ(reorderedPriorities(shown, GetParam().from, GetParam().to), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PriorityMove,
    ::testing::Values(
        MoveCase{"FirstBelowTheThird", 0, 3, {WRONG, FAVORITES, NEW, CORRECT, FORGOTTEN}},
        MoveCase{"LastToTheTop", 4, 0, {FORGOTTEN, NEW, WRONG, FAVORITES, CORRECT}},
        MoveCase{"SecondToTheEnd", 1, 5, {NEW, FAVORITES, CORRECT, FORGOTTEN, WRONG}},
        MoveCase{"DroppedWhereItWas", 2, 3, {NEW, WRONG, FAVORITES, CORRECT, FORGOTTEN}},
        MoveCase{"PlaceOutsideTheListChangesNothing",
                 1,
                 9,
                 {NEW, WRONG, FAVORITES, CORRECT, FORGOTTEN}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each offered condition maps to itself, and the three conditions that are not offered are shown
// as ALL_ANSWERED.
TEST(ShownStopCondition, ConditionsNotOfferedShowAsAllAnswered) {
    for (StopCondition offered : kOfferedStopConditions) {
        EXPECT_EQ(shownStopCondition(offered), offered) << valueText(offered);
    }
    for (StopCondition hidden :
         {StopCondition::TIME_UP, StopCondition::USER_ABORTED, StopCondition::EXAM_READY}) {
        EXPECT_EQ(shownStopCondition(hidden), StopCondition::ALL_ANSWERED) << valueText(hidden);
    }
}

}  // namespace
}  // namespace trainer
