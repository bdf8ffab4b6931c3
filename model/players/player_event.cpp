/*
 * Loads and saves an event as date, value, kind; both methods must keep this same order, or stored
 * events read back wrong.
 */
#include "model/players/player_event.h"

#include "platform/data_device.h"

bool PLAYER_EVENT::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!date.get_from_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    // If the value fails to read, kind is not read and keeps what it held.
    return device->read_short(&value) && device->read_byte(&kind);
}

bool PLAYER_EVENT::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!date.put_to_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    // The cast keeps a negative value's 16 bits: -5 goes out as 65531.
    return device->write_short(static_cast<uint16_t>(value)) && device->write_byte(kind);
}
