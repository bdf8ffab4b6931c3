/*
 * Reads and writes one entry field by field in the same order; each && chain stops at the first
 * failed call, so a failed read may already have changed earlier fields.
 */
#include "model/teams/draft_list.h"

#include "platform/data_device.h"

bool DRAFT_LIST::get_from_data_device(DATA_DEVICE* device)
{
    return device != nullptr && device->read_long(&player_id) && device->read_long(&list_key) &&
           device->read_long(&rank) && device->read_byte(&flag);
}

bool DRAFT_LIST::put_to_data_device(DATA_DEVICE* device)
{
    return device != nullptr && device->write_long(static_cast<uint32_t>(player_id)) &&
           device->write_long(static_cast<uint32_t>(list_key)) &&
           device->write_long(static_cast<uint32_t>(rank)) && device->write_byte(flag);
}
