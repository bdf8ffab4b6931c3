#include "model/database/league_accomplishment.h"

#include "platform/data_device.h"

bool LEAGUE_ACCOMPLISHMENT::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!device->read_long(&player_id) || !device->read_long(&team_id))
        return false;
    if (!date.get_from_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    return device->read_byte(&accomplishment_type) && device->read_short(&value1) &&
           device->read_short(&value2) && device->read_short(&value3) &&
           device->read_short(&value4) && device->read_short(&value5) && device->read_short(&value6);
}

bool LEAGUE_ACCOMPLISHMENT::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!device->write_long(static_cast<uint32_t>(player_id)) ||
        !device->write_long(static_cast<uint32_t>(team_id)))
        return false;
    if (!date.put_to_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    return device->write_byte(accomplishment_type) &&
           device->write_short(static_cast<uint16_t>(value1)) &&
           device->write_short(static_cast<uint16_t>(value2)) &&
           device->write_short(static_cast<uint16_t>(value3)) &&
           device->write_short(static_cast<uint16_t>(value4)) &&
           device->write_short(static_cast<uint16_t>(value5)) &&
           device->write_short(static_cast<uint16_t>(value6));
}
