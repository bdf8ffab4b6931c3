#pragma once
// A dated entry of the world's event calendar (drafts, deadlines, season milestones,
// award announcements). `event_id` is the event's slot in the world's list plus one.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

class LEAGUE_EVENT : public DATA_DEVICE_CLIENT
{
  public:
    int32_t league_id = 0;
    CALENDAR_DATE start_date;
    int32_t type = 0; // LEAGUE_EVENT_TYPE
    bool event_over = false;
    bool deleted = false;
    KWEL_STRING name; // the event's text
    int32_t gender = 0; // not stored
    bool needs_human_action = false;
    int32_t event_id = 0;

    LEAGUE_EVENT() = default;
    virtual ~LEAGUE_EVENT() = default;

    // event id, league id, type (int32 each), date (7 bytes), text, then the three
    // flags (over, deleted, needs human action) as bytes.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
};
