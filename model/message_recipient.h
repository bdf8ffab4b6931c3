#pragma once
// One recipient of a mail message.
#include <cstdint>

class MESSAGE_RECIPIENT
{
  public:
    int32_t message_id = 0;
    int32_t manager_id = 0;
    uint8_t is_read = 0;
    uint8_t is_deleted = 0;
    uint8_t high_priority = 0;
    uint8_t answered = 0;
    int32_t id = 0;
};
