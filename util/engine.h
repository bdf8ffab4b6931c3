#pragma once
// The simulation's tuning factors: one percentage per kind of event (100 = normal, 120
// makes the event 20 % more frequent or more successful). Start-up fills them from the
// "engine" configuration file; the game engine reads them where its odds are drawn.
// Until start-up has read the file every factor is at its normal value.
#include <cstdint>

#include "platform/data_device_client.h"

class ENGINE final : public DATA_DEVICE_CLIENT
{
  public:
    // The factors live only in the configuration file, never in a saved game: both
    // slots move nothing and succeed.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Every factor back to 100.
    void set_defaults();

    int32_t GAME_GROUNDBALL_FLYBALL_FACTOR = 100;
    int32_t GAME_DEFENSE_INFLUENCE = 100;
    int32_t GAME_FIELDING_ERROR_FREQUENCY = 100;
    int32_t GAME_THROWING_ERROR_FREQUENCY = 100;
    int32_t GAME_DOUBLE_PLAY_FREQUENCY = 100;
    int32_t GAME_LINE_DOUBLE_PLAY_FREQUENCY = 100;
    int32_t GAME_TRIPLE_PLAY_FREQUENCY = 100;
    int32_t GAME_STEALING_SUCCESS = 100;
    int32_t GAME_BUNTING_SUCCESS = 100;
    int32_t GAME_BUNT_FOR_HIT_SUCCESS = 100;
    int32_t GAME_HIT_RUN_SUCCESS = 100;
    int32_t GAME_TAGUP_FIRST_FREQUENCY = 100;
    int32_t GAME_TAGUP_FIRST_SUCCESS = 100;
    int32_t GAME_TAGUP_SECOND_FREQUENCY = 100;
    int32_t GAME_TAGUP_SECOND_SUCCESS = 100;
    int32_t GAME_TAGUP_THIRD_FREQUENCY = 100;
    int32_t GAME_TAGUP_THIRD_SUCCESS = 100;
    int32_t GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY = 100;
    int32_t GAME_EXTRA_BASE_FROM_SECOND_SUCCESS = 100;
    int32_t GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY = 100;
    int32_t GAME_EXTRA_BASE_FROM_THIRD_SUCCESS = 100;
    int32_t GAME_WILD_PITCH_FREQUENCY = 100;
    int32_t GAME_PASSED_BALL_FREQUENCY = 100;
    int32_t GAME_BALK_FREQUENCY = 100;
    int32_t GAME_PICKOFF_FREQUENCY = 100;
    int32_t GAME_PICKOFF_SUCCESS = 100;
};

// The program's one set of factors.
ENGINE& get_engine_factors();
// Back to the normal values (tests, and start-up before it reads the file).
void reset_engine_factors();
