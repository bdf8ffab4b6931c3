#pragma once
// How a team's active roster measures up, position by position, against its league's
// value levels: -3 a gaping hole, -2 a weakness, -1 a slight weakness, 0 average, 1 to
// 3 a strength. Entries 2..9 are catcher to right field, 11 the rotation, 12 the bullpen
// and 13 the closer; 0, 1 and 10 stay 0. The trade search keeps one per team.
#include <cstdint>

constexpr int32_t TEAM_NEEDS_ENTRIES = 14;

struct TEAM_NEEDS
{
    int32_t team_id = 0;
    int16_t ratings[TEAM_NEEDS_ENTRIES] = {};
};
