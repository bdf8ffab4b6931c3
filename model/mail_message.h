#pragma once
// A mail message of the game's message store.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/kwel_string.h"

class MAIL_MESSAGE
{
  public:
    KWEL_STRING subject;
    KWEL_STRING text;
    CALENDAR_DATE date;
    int32_t owner_id = 0;
    int32_t league_ids[2] = {}; // the leagues the message belongs to (0 = none)
    int32_t category = 0;
    uint8_t deleted = 0;
    int32_t message_id = 0;
};
