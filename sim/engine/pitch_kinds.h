#pragma once
// The kinds of pitch a pitcher throws, by his pitch ratings.
#include <cstdint>

struct PITCHING_MISC_RATINGS;

namespace pitch_kinds
{
constexpr int32_t PITCH_KINDS = 12;

// The kinds a pitcher throws, primary first: a knuckleballer's knuckleball, else his
// fastball. A fixed array: a pitch allocates nothing for it.
struct PITCH_LIST
{
    int32_t kinds[PITCH_KINDS] = {};
    int32_t count = 0;
};

// The list of the ratings' kinds. The pitch step keeps it with the rest of its pitcher's
// mix, so it is made again only for another pitcher or changed ratings.
PITCH_LIST get_pitch_list(const PITCHING_MISC_RATINGS& ratings);
} // namespace pitch_kinds
