#pragma once
// Where a batted ball goes: the 87 hit-location codes of the scoring diagram (the digits
// name the fielders' zones, two digits the gap between two zones; S shallow, M medium,
// D deep, XD very deep, F foul; L and R the half of a zone or, for 7 and 9, the part
// toward the foul line; "HP" home plate; "W" and a sector a point on the fence), with
// what the engine derives from each code: the field sector, the depth class, the
// infield lane and depth, the foul flag and the mirror image across the line from home
// plate to second base. The batted-ball chooser draws codes 0 to 77 only; "HP" and the
// fence points place home runs, and "2F" is the foul pop behind the plate.
#include <cstdint>

// BALL_TYPE, the game's ball_type (-1 between plate appearances).
enum BALL_TYPE : int32_t
{
    BALL_TYPE_NONE = -1,
    BALL_TYPE_GROUND_BALL = 0,
    BALL_TYPE_LINE_DRIVE = 1,
    BALL_TYPE_FLY_BALL = 2,
    BALL_TYPE_POP_UP = 3,
};
constexpr int32_t BALL_TYPES = 4;

// HIT_LOCATION codes, named after their texts ("56S" is HL_56S, "W LC" is HL_W_LC).
// clang-format off
enum HIT_LOCATION_CODE : int32_t
{
    HL_13 = 0, HL_13S, HL_15, HL_15S, HL_23, HL_23F, HL_25, HL_25F, HL_2L, HL_2LF, HL_2R,
    HL_2RF, HL_3, HL_34, HL_34D, HL_34S, HL_3D, HL_3DF, HL_3F, HL_3L, HL_3S, HL_3SF, HL_4,
    HL_4D, HL_4M, HL_4MD, HL_4MS, HL_4S, HL_5, HL_56, HL_56D, HL_56S, HL_5D, HL_5DF, HL_5F,
    HL_5L, HL_5S, HL_5SF, HL_6, HL_6D, HL_6M, HL_6MD, HL_6MS, HL_6S, HL_78D, HL_78M, HL_78S,
    HL_78XD, HL_7D, HL_7LD, HL_7LDF, HL_7LM, HL_7LMF, HL_7LS, HL_7LSF, HL_7M, HL_7S, HL_89D,
    HL_89M, HL_89S, HL_89XD, HL_8LD, HL_8LM, HL_8LS, HL_8LXD, HL_8RD, HL_8RM, HL_8RS,
    HL_8RXD, HL_9D, HL_9LD, HL_9LDF, HL_9LM, HL_9LMF, HL_9LS, HL_9LSF, HL_9M, HL_9S, HL_HP,
    HL_W_LL, HL_W_L, HL_W_LC, HL_W_C, HL_W_RC, HL_W_R, HL_W_RL, HL_2F,
};
// clang-format on
constexpr int32_t HIT_LOCATION_CODES = 87;
// The chooser draws balls in play from codes 0..77; 0..43 are the infield codes.
constexpr int32_t HIT_LOCATION_LAST_IN_PLAY = HL_9S;
constexpr int32_t HIT_LOCATION_LAST_INFIELD = HL_6S;

// A depth class that is drawn each time it is asked for: 3 (deep) with chance 1 in 4,
// else 4 (at the fence).
constexpr int8_t DEPTH_CLASS_DEEP_OR_FENCE = 34;

struct HIT_LOCATION_INFO
{
    const char* text;     // as the scoring log writes it
    int8_t sector;        // FIELD_SECTOR 0 left-field line .. 6 right-field line; -1 none
    int8_t depth_class;   // 0 infield .. 4 at the fence, or DEPTH_CLASS_DEEP_OR_FENCE
    int8_t lane;          // 1 third-base line .. 5 up the middle .. 9 first-base line; 0 none
    int8_t infield_depth; // 0 in front of the plate .. 2 baselines .. 4 back of the dirt
    bool foul;
    int8_t mirror; // the code across the home-to-second line; -1 for itself
};

// Indexed by code.
// clang-format off
inline constexpr HIT_LOCATION_INFO hit_location_info[HIT_LOCATION_CODES] = {
    {"13", 5, 0, 7, 1, false, -1}, // 0
    {"13S", 5, 0, 7, 0, false, -1}, // 1
    {"15", 1, 0, 3, 1, false, -1}, // 2
    {"15S", 1, 0, 3, 0, false, -1}, // 3
    {"23", 5, 0, 8, 1, false, -1}, // 4
    {"23F", 5, 0, 9, 1, true, -1}, // 5
    {"25", 1, 0, 2, 1, false, -1}, // 6
    {"25F", 1, 0, 1, 1, true, -1}, // 7
    {"2L", 1, 0, 2, 0, false, -1}, // 8
    {"2LF", 1, 0, 1, 0, true, -1}, // 9
    {"2R", 5, 0, 8, 0, false, -1}, // 10
    {"2RF", 5, 0, 9, 0, true, -1}, // 11
    {"3", 6, 0, 8, 2, false, HL_5}, // 12
    {"34", 5, 0, 7, 3, false, HL_56}, // 13
    {"34D", 5, 0, 7, 4, false, HL_56D}, // 14
    {"34S", 5, 0, 7, 1, false, HL_56S}, // 15
    {"3D", 6, 0, 8, 3, false, HL_5D}, // 16
    {"3DF", 6, 0, 8, 3, true, HL_5DF}, // 17
    {"3F", 6, 0, 9, 2, true, HL_5F}, // 18
    {"3L", 6, 0, 9, 2, false, HL_5L}, // 19
    {"3S", 6, 0, 8, 1, false, HL_5S}, // 20
    {"3SF", 6, 0, 9, 1, true, HL_5SF}, // 21
    {"4", 5, 0, 6, 2, false, HL_6}, // 22
    {"4D", 5, 0, 6, 3, false, HL_6D}, // 23
    {"4M", 3, 0, 5, 3, false, HL_6M}, // 24
    {"4MD", 3, 0, 5, 4, false, HL_6MD}, // 25
    {"4MS", 3, 0, 5, 1, false, HL_6MS}, // 26
    {"4S", 5, 0, 6, 1, false, HL_6S}, // 27
    {"5", 0, 0, 2, 2, false, HL_3}, // 28
    {"56", 1, 0, 3, 3, false, HL_34}, // 29
    {"56D", 1, 0, 3, 4, false, HL_34D}, // 30
    {"56S", 1, 0, 3, 1, false, HL_34S}, // 31
    {"5D", 0, 0, 2, 3, false, HL_3D}, // 32
    {"5DF", 0, 0, 1, 3, true, HL_3DF}, // 33
    {"5F", 0, 0, 1, 2, true, HL_3F}, // 34
    {"5L", 0, 0, 1, 2, false, HL_3L}, // 35
    {"5S", 0, 0, 2, 1, false, HL_3S}, // 36
    {"5SF", 0, 0, 1, 1, true, HL_3SF}, // 37
    {"6", 1, 0, 4, 2, false, HL_4}, // 38
    {"6D", 1, 0, 4, 3, false, HL_4D}, // 39
    {"6M", 3, 0, 5, 3, false, HL_4M}, // 40
    {"6MD", 3, 0, 5, 4, false, HL_4MD}, // 41
    {"6MS", 3, 0, 5, 1, false, HL_4MS}, // 42
    {"6S", 1, 0, 4, 1, false, HL_4S}, // 43
    {"78D", 2, 3, 0, 2, false, HL_89D}, // 44
    {"78M", 2, 2, 0, 2, false, HL_89M}, // 45
    {"78S", 2, 1, 0, 2, false, HL_89S}, // 46
    {"78XD", 2, 4, 0, 2, false, HL_89XD}, // 47
    {"7D", 1, DEPTH_CLASS_DEEP_OR_FENCE, 0, 2, false, HL_9D}, // 48
    {"7LD", 0, DEPTH_CLASS_DEEP_OR_FENCE, 0, 2, false, HL_9LD}, // 49
    {"7LDF", 0, DEPTH_CLASS_DEEP_OR_FENCE, 0, 2, true, HL_9LDF}, // 50
    {"7LM", 0, 2, 0, 2, false, HL_9LM}, // 51
    {"7LMF", 0, 2, 0, 2, true, HL_9LMF}, // 52
    {"7LS", 0, 1, 0, 2, false, HL_9LS}, // 53
    {"7LSF", 0, 1, 0, 2, true, HL_9LSF}, // 54
    {"7M", 1, 2, 0, 2, false, HL_9M}, // 55
    {"7S", 1, 1, 0, 2, false, HL_9S}, // 56
    {"89D", 4, DEPTH_CLASS_DEEP_OR_FENCE, 0, 2, false, HL_78D}, // 57
    {"89M", 4, 2, 0, 2, false, HL_78M}, // 58
    {"89S", 4, 1, 0, 2, false, HL_78S}, // 59
    {"89XD", 4, 4, 0, 2, false, HL_78XD}, // 60
    {"8LD", 3, DEPTH_CLASS_DEEP_OR_FENCE, 0, 2, false, HL_8RD}, // 61
    {"8LM", 3, 2, 0, 2, false, HL_8RM}, // 62
    {"8LS", 3, 1, 0, 2, false, HL_8RS}, // 63
    {"8LXD", 3, 4, 0, 2, false, HL_8RXD}, // 64
    {"8RD", 3, DEPTH_CLASS_DEEP_OR_FENCE, 0, 2, false, HL_8LD}, // 65
    {"8RM", 3, 2, 0, 2, false, HL_8LM}, // 66
    {"8RS", 3, 1, 0, 2, false, HL_8LS}, // 67
    {"8RXD", 3, 4, 0, 2, false, HL_8LXD}, // 68
    {"9D", 5, DEPTH_CLASS_DEEP_OR_FENCE, 0, 2, false, HL_7D}, // 69
    {"9LD", 6, DEPTH_CLASS_DEEP_OR_FENCE, 0, 2, false, HL_7LD}, // 70
    {"9LDF", 6, DEPTH_CLASS_DEEP_OR_FENCE, 0, 2, true, HL_7LDF}, // 71
    {"9LM", 6, 2, 0, 2, false, HL_7LM}, // 72
    {"9LMF", 6, 2, 0, 2, true, HL_7LMF}, // 73
    {"9LS", 6, 1, 0, 2, false, HL_7LS}, // 74
    {"9LSF", 6, 1, 0, 2, true, HL_7LSF}, // 75
    {"9M", 5, 2, 0, 2, false, HL_7M}, // 76
    {"9S", 5, 1, 0, 2, false, HL_7S}, // 77
    {"HP", -1, 0, 0, 2, false, -1}, // 78
    {"W LL", -1, 0, 0, 2, false, -1}, // 79
    {"W L", -1, 0, 0, 2, false, -1}, // 80
    {"W LC", -1, 0, 0, 2, false, -1}, // 81
    {"W C", -1, 0, 0, 2, false, -1}, // 82
    {"W RC", -1, 0, 0, 2, false, -1}, // 83
    {"W R", -1, 0, 0, 2, false, -1}, // 84
    {"W RL", -1, 0, 0, 2, false, -1}, // 85
    {"2F", -1, 0, 0, 2, false, -1}, // 86
};
// clang-format on

// The mirror image of a code across the line from home plate to second base, which the
// batted-ball chooser applies for batters on the left side: first-base-side codes become
// third-base-side codes and back, 0 to 11 (around the plate and the mound) stay, and
// any code above 77 gives "6" (38). A negative code (no ball) stays as it is.
constexpr int32_t mirror_hit_location(int32_t code)
{
    if (code > HIT_LOCATION_LAST_IN_PLAY)
        return HL_6;
    if (code < 0 || hit_location_info[code].mirror < 0)
        return code;
    return hit_location_info[code].mirror;
}

// The code's text for the scoring log; "UNKNOWN" outside 0..86.
constexpr const char* get_hit_location_text(int32_t code)
{
    if (code < 0 || code >= HIT_LOCATION_CODES)
        return "UNKNOWN";
    return hit_location_info[code].text;
}
