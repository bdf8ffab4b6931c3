/*
 * Orders the evaluated teams and their opponents for sorting by untyped pointers. Both comparators
 * pick the same three fields from their own struct and leave the decision to one shared helper, so
 * the two lists sort alike.
 */
#include "model/world/schedule_evaluation.h"

namespace schedule_evaluation_impl
{
// The first pair that differs decides: 1, 2, 7 against 1, 3, 4 gives -1 through the second pair.
// An ascending of 0 flips the sign, and full equality stays 0.
int32_t compare_three(int32_t a1, int32_t a2, int32_t a3, int32_t b1, int32_t b2, int32_t b3, int32_t ascending)
{
    int32_t r = a1 != b1 ? (a1 < b1 ? -1 : 1) : a2 != b2 ? (a2 < b2 ? -1 : 1) : a3 != b3 ? (a3 < b3 ? -1 : 1) : 0;
    return ascending != 0 ? r : -r;
}
} // namespace schedule_evaluation_impl

int32_t compare_schedule_evaluations(const void* a, const void* b, int32_t ascending)
{
    const auto* x = static_cast<const SCHEDULE_TEAM_EVALUATION*>(a);
    const auto* y = static_cast<const SCHEDULE_TEAM_EVALUATION*>(b);
    return schedule_evaluation_impl::compare_three(x->sub_league_index, x->division_index, x->team_id,
                                                   y->sub_league_index, y->division_index, y->team_id, ascending);
}

int32_t compare_schedule_opponents(const void* a, const void* b, int32_t ascending)
{
    const auto* x = static_cast<const SCHEDULE_OPPONENT_COUNTS*>(a);
    const auto* y = static_cast<const SCHEDULE_OPPONENT_COUNTS*>(b);
    return schedule_evaluation_impl::compare_three(x->sub_league_index, x->division_index, x->team_id,
                                                   y->sub_league_index, y->division_index, y->team_id, ascending);
}
