#pragma once
// One delivery of a mail message to a human manager. The database owns every
// recipient; its id is its 1-based slot in the recipient array.
//
// Stored form (messages.dat, 16 bytes): id int32; is_deleted, is_read, high_priority
// (the message waits for a response), answered (responded) bytes; message_id and
// manager_id int32.
#include <cstdint>

#include "platform/data_device_client.h"

class DATA_DEVICE;

constexpr int32_t MESSAGE_RECIPIENT_STORED_SIZE = 16;

class MESSAGE_RECIPIENT final : public DATA_DEVICE_CLIENT
{
  public:
    MESSAGE_RECIPIENT() = default;
    ~MESSAGE_RECIPIENT() = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t message_id = 0;
    int32_t manager_id = 0;
    uint8_t is_read = 0;
    uint8_t is_deleted = 0;
    uint8_t high_priority = 0; // the message waits for the manager's response
    uint8_t answered = 0;      // he has responded
    int32_t id = 0;
};
