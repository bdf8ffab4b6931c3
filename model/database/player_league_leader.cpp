#include "model/database/player_league_leader.h"

#include "platform/data_device.h"

bool PLAYER_LEAGUE_LEADER::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return device->read_long(&league_id) && device->read_byte(&sub_league_id) &&
           device->read_byte(&category) && device->read_short(&year) && device->read_byte(&place) &&
           device->read_double(&amount);
}

bool PLAYER_LEAGUE_LEADER::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return device->write_long(static_cast<uint32_t>(league_id)) &&
           device->write_byte(sub_league_id) && device->write_byte(category) &&
           device->write_short(static_cast<uint16_t>(year)) && device->write_byte(place) &&
           device->write_double(amount);
}
