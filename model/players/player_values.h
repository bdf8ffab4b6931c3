#pragma once
// A player's value record: offensive, pitching and overall values (0..2500) against
// left and right and for the talent, plus the career, running, stealing and
// statistics-blended values and the season performance. The stored order differs from
// this one (the leadoff values move up); the player's field table gives it.
#include <cstdint>

struct PLAYER_VALUES
{
    int16_t offensive_value = 0;
    int16_t offensive_value_talent = 0;
    int16_t offensive_value_vsl = 0;
    int16_t offensive_value_vsr = 0;
    int16_t pitching_value = 0;
    int16_t pitching_value_talent = 0;
    int16_t pitching_value_vsl = 0;
    int16_t pitching_value_vsr = 0;
    int16_t reserved_values[10] = {}; // stored, set by nothing
    int16_t overall_value = 0;
    int16_t overall_value_vsl = 0;
    int16_t overall_value_vsr = 0;
    int16_t talent_value = 0;
    int16_t career_value = 0;
    int16_t leadoff_value_vsl = 0;
    int16_t leadoff_value_vsr = 0;
    int16_t running_value = 0;
    int16_t stealing_value = 0;
    int16_t stats_value = 0;
    int16_t stats_value2 = 0;
    int16_t stats_mod = 0;
    int16_t ratings_value = 0;
    int16_t extra_value = 0; // not stored
    double season_performance = 0.0;
};
