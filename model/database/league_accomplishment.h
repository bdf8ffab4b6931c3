#pragma once
// A dated milestone of a player in a league (single-game feats, season marks, career
// milestones, ended streaks). What value1..value6 hold depends on the type; for the
// milestones value1 is the season and value2 the milestone's number.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"

class LEAGUE_ACCOMPLISHMENT : public DATA_DEVICE_CLIENT
{
  public:
    int32_t player_id = 0;
    int32_t team_id = 0;
    CALENDAR_DATE date;
    uint8_t accomplishment_type = 0;
    int16_t value1 = 0;
    int16_t value2 = 0;
    int16_t value3 = 0;
    int16_t value4 = 0;
    int16_t value5 = 0;
    int16_t value6 = 0;

    LEAGUE_ACCOMPLISHMENT() = default;
    virtual ~LEAGUE_ACCOMPLISHMENT() = default;

    // 28 bytes: player id, team id, date (7 bytes), type, six int16 values.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
};
