#include "model/database/player_award.h"

#include "platform/data_device.h"

bool PLAYER_AWARD::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    uint8_t pad = 0;
    return device->read_long(&league_id) && device->read_long(&team_id) &&
           device->read_short(&season) && device->read_byte(&sub_league_id) &&
           device->read_byte(&award_id) && device->read_short(&year) && device->read_byte(&day) &&
           device->read_byte(&month) && device->read_byte(&position) && device->read_byte(&pad);
}

bool PLAYER_AWARD::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return device->write_long(static_cast<uint32_t>(league_id)) &&
           device->write_long(static_cast<uint32_t>(team_id)) &&
           device->write_short(static_cast<uint16_t>(season)) && device->write_byte(sub_league_id) &&
           device->write_byte(award_id) && device->write_short(static_cast<uint16_t>(year)) &&
           device->write_byte(day) && device->write_byte(month) && device->write_byte(position) &&
           device->write_byte(0);
}
