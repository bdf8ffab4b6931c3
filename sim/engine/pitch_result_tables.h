#pragma once
// The result of each pitch, drawn from the plate appearance's outcome (already decided
// before the first pitch) and the count, so that the sequence of pitches ends the way
// the outcome says: ball four only on the way to a walk, strike three only on the way to
// a strikeout, a ball in play only for an outcome that puts the ball in play. Each row
// holds the cumulative upper bounds of ball, swinging strike, called strike, foul and
// the last result (in play, or the pitch that hits the batter); the last bound is the
// row's range. Equal bounds in a row switch the later result off at that count.
#include <cstdint>

#include "sim/engine/table_draw.h"
#include "util/random_numbers.h"

// PITCH result codes.
enum PITCH_RESULT : int32_t
{
    PITCH_RESULT_BALL = 0,
    PITCH_RESULT_SWINGING_STRIKE = 1,
    PITCH_RESULT_CALLED_STRIKE = 2,
    PITCH_RESULT_FOUL = 3,
    PITCH_RESULT_IN_PLAY = 4, // for a hit batter or catcher's interference: the pitch that ends it
};
constexpr int32_t PITCH_RESULTS = 5;

// The outcome groups the tables are kept for.
enum PITCH_RESULT_GROUP : int32_t
{
    PITCH_GROUP_OUT_IN_PLAY = 0,  // PA_OUTCOME 3, 4, 5
    PITCH_GROUP_STRIKEOUT = 1,    // 1
    PITCH_GROUP_WALK = 2,         // 2
    PITCH_GROUP_HIT_BY_PITCH = 3, // 10 and 11 (catcher's interference)
    PITCH_GROUP_HIT = 4,          // 6 to 9
};
constexpr int32_t PITCH_RESULT_GROUPS = 5;
// Rows by count: balls * 3 + strikes, 0-0 to 3-2.
constexpr int32_t PITCH_COUNTS = 12;

// The group of a PA_OUTCOME; -1 for anything else.
constexpr int32_t get_pitch_result_group(int32_t pa_outcome)
{
    switch (pa_outcome)
    {
    case 1:
        return PITCH_GROUP_STRIKEOUT;
    case 2:
        return PITCH_GROUP_WALK;
    case 3:
    case 4:
    case 5:
        return PITCH_GROUP_OUT_IN_PLAY;
    case 6:
    case 7:
    case 8:
    case 9:
        return PITCH_GROUP_HIT;
    case 10:
    case 11:
        return PITCH_GROUP_HIT_BY_PITCH;
    default:
        return -1;
    }
}

struct PITCH_RESULT_ROW
{
    int32_t bounds[PITCH_RESULTS]; // ball, swinging, called, foul, last result = the range
};

// Indexed by PITCH_RESULT_GROUP and count. The strikeout and walk groups never put the
// ball in play: their last bound repeats the foul bound.
// clang-format off
inline constexpr PITCH_RESULT_ROW pitch_result_rows[PITCH_RESULT_GROUPS][PITCH_COUNTS] = {
    // Outs in play (ground out or out in the air)
    {
        {{ 34753,  39037,  59607,  67791,  83581}}, // 0-0
        {{ 14365,  16650,  19497,  23836,  33036}}, // 0-1
        {{  5665,   5665,   5665,   7699,  11503}}, // 0-2
        {{ 10135,  12619,  19719,  24933,  34752}}, // 1-0
        {{  9918,  12058,  14779,  19457,  29162}}, // 1-1
        {{  6932,   6932,   6932,  11015,  19285}}, // 1-2
        {{  1725,   2281,   5164,   6795,  10135}}, // 2-0
        {{  3176,   4319,   5664,   8613,  14988}}, // 2-1
        {{  3996,   3996,   3996,   7968,  16338}}, // 2-2
        {{     0,     25,   1413,   1493,   1493}}, // 3-0: the range depends on the batter (below)
        {{     0,    271,    985,   1962,   4669}}, // 3-1
        {{     0,      0,      0,   2235,   8193}}, // 3-2
    },
    // Strikeout
    {
        {{  8181,  10986,  19930,  23491,  23491}}, // 0-0
        {{  5716,   8751,  11529,  15275,  15275}}, // 0-1
        {{  4893,   8143,   9412,  11165,  11165}}, // 0-2
        {{  2111,   3461,   6220,   8164,   8164}}, // 1-0
        {{  3240,   5901,   8251,  11722,  11722}}, // 1-1
        {{  5104,  11078,  13168,  16268,  16268}}, // 1-2
        {{   355,    664,   1573,   2105,   2105}}, // 2-0
        {{   804,   2006,   2982,   4977,   4977}}, // 2-1
        {{  2415,   7433,   9180,  11882,  11882}}, // 2-2
        {{     0,     23,    327,    353,    353}}, // 3-0
        {{     0,    261,    640,   1151,   1151}}, // 3-1
        {{     0,   2555,   3536,   4719,   4719}}, // 3-2
    },
    // Walk
    {
        {{  9239,   9633,  11586,  12362,  12362}}, // 0-0
        {{  2422,   2602,   2820,   3122,   3122}}, // 0-1
        {{   700,    700,    700,    817,    817}}, // 0-2
        {{  6686,   7151,   8339,   9239,   9239}}, // 1-0
        {{  3707,   4050,   4413,   4975,   4975}}, // 1-1
        {{  1968,   1968,   1968,   2464,   2464}}, // 1-2
        {{  4663,   4924,   6011,   6680,   6680}}, // 2-0
        {{  4035,   4391,   4807,   5718,   5718}}, // 2-1
        {{  3641,   3641,   3641,   4863,   4863}}, // 2-2
        {{  2788,   2828,   4509,   4624,   4624}}, // 3-0
        {{  3944,   4240,   4864,   5818,   5818}}, // 3-1
        {{  5438,   5438,   5438,   7584,   7584}}, // 3-2
    },
    // Hit by pitch or catcher's interference
    {
        {{   282,    339,    632,    760,    979}}, // 0-0
        {{   145,    198,    245,    323,    478}}, // 0-1
        {{    65,     65,     65,    107,    220}}, // 0-2
        {{    65,     92,    164,    226,    282}}, // 1-0
        {{    64,    104,    136,    202,    306}}, // 1-1
        {{    55,     55,     55,    109,    257}}, // 1-2
        {{    10,     10,     32,     48,     65}}, // 2-0
        {{     9,     23,     33,     75,    102}}, // 2-1
        {{    24,     24,     24,     69,    166}}, // 2-2
        {{     0,      0,      5,      6,     10}}, // 3-0
        {{     0,      0,      0,      5,     15}}, // 3-1
        {{     0,      0,      0,     15,     44}}, // 3-2
    },
    // Single, double, triple or home run
    {
        {{ 15615,  17458,  26469,  30023,  36533}}, // 0-0
        {{  6485,   7430,   8610,  10517,  14408}}, // 0-1
        {{  2447,   2447,   2447,   3309,   4894}}, // 0-2
        {{  4707,   5749,   8876,  11311,  15615}}, // 1-0
        {{  4555,   5522,   6670,   8734,  13089}}, // 1-1
        {{  3124,   3124,   3124,   5046,   8548}}, // 1-2
        {{   770,   1033,   2317,   3086,   4707}}, // 2-0
        {{  1479,   1929,   2490,   3810,   6871}}, // 2-1
        {{  1821,   1821,   1821,   3637,   7270}}, // 2-2
        {{     0,      8,    619,    659,    659}}, // 3-0: the range depends on the batter (below)
        {{     0,    119,    466,    917,   2138}}, // 3-1
        {{     0,      0,      0,   1082,   3820}}, // 3-2
    },
};
// clang-format on

// The widened range at 3-0 of the groups whose batter may swing away: a weak hitter
// (power and contact both below the marks) keeps the row's own range, in which a ball in
// play cannot be drawn; a stronger one puts the ball in play on the extra draws.
struct THREE_BALL_RANGE
{
    int32_t weak_power_below;
    int32_t weak_contact_below;
    int32_t middle_power_below;
    int32_t middle_range;
    int32_t strong_range;
};

// Indexed by PITCH_RESULT_GROUP; a zero row keeps the table's range.
inline constexpr THREE_BALL_RANGE three_ball_ranges[PITCH_RESULT_GROUPS] = {
    {80, 130, 140, 1800, 2000}, // outs in play
    {},
    {},
    {},
    {100, 130, 140, 770, 870}, // hits
};

// The range of the draw for a group and count, given the batter's overall power and
// contact; 0 outside the tables.
constexpr int32_t get_pitch_result_range(int32_t group, int32_t balls, int32_t strikes, int32_t power,
                                         int32_t contact)
{
    if (group < 0 || group >= PITCH_RESULT_GROUPS || balls < 0 || balls > 3 || strikes < 0 || strikes > 2)
        return 0;
    const int32_t own = pitch_result_rows[group][balls * 3 + strikes].bounds[PITCH_RESULTS - 1];
    const THREE_BALL_RANGE& wide = three_ball_ranges[group];
    if (balls != 3 || strikes != 0 || wide.strong_range == 0)
        return own;
    if (power < wide.weak_power_below && contact < wide.weak_contact_below)
        return own;
    return power < wide.middle_power_below ? wide.middle_range : wide.strong_range;
}

// The result a draw r of the row's range picks: the number of results before the last
// whose bound lies below r. The bounds rise (checked below), so those results are the
// first ones, and the count is the index of the first bound at least r, the last result
// when none is; four compares without a branch, where a search loops three times.
constexpr int32_t pick_pitch_result(const PITCH_RESULT_ROW& row, int32_t r)
{
    int32_t index = 0;
    for (int32_t i = 0; i < PITCH_RESULTS - 1; ++i)
        index += row.bounds[i] < r ? 1 : 0;
    return index;
}

constexpr bool are_pitch_result_bounds_rising()
{
    for (const auto& group : pitch_result_rows)
        for (const PITCH_RESULT_ROW& row : group)
            for (int32_t i = 1; i < PITCH_RESULTS; ++i)
                if (row.bounds[i] < row.bounds[i - 1])
                    return false;
    return true;
}
static_assert(are_pitch_result_bounds_rising(), "a pitch result's bound never falls below the one before");

// A PITCH_RESULT drawn for the group and count (one get_random_number over the range);
// -1 outside the tables. Inline: it is drawn on every pitch.
// The row is found once, for its range and its pick.
inline int32_t draw_pitch_result(int32_t group, int32_t balls, int32_t strikes, int32_t power, int32_t contact)
{
    if (group < 0 || group >= PITCH_RESULT_GROUPS || balls < 0 || balls > 3 || strikes < 0 || strikes > 2)
        return -1;
    const PITCH_RESULT_ROW& row = pitch_result_rows[group][balls * 3 + strikes];
    int32_t range = row.bounds[PITCH_RESULTS - 1];
    if (balls == 3 && strikes == 0) [[unlikely]]
        range = get_pitch_result_range(group, balls, strikes, power, contact);
    if (range <= 0)
        return -1;
    return pick_pitch_result(row, get_random_number(range));
}
