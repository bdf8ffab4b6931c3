#pragma once
// One game of the world's schedule. game_id is its slot in the world's list plus one.
#include <cstdint>

class SCHEDULED_GAME
{
  public:
    int32_t game_id = 0;
    int32_t league_id = 0;
    int32_t home_team = 0;
    int32_t away_team = 0;
    uint8_t day = 0;
    uint8_t month = 0;
    int16_t year = 0;
    int16_t time = 0;
    uint8_t game_type = 0;
    uint8_t played = 0;
    uint8_t deleted = 0;
    uint8_t extra_game = 0;
    uint8_t runs0 = 0; // away side
    uint8_t runs1 = 0; // home side
};
