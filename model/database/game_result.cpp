#include "model/database/game_result.h"

#include "platform/data_device.h"

bool GAME_RESULT::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return device->read_byte(&day) && device->read_byte(&month) && device->read_long(&opponent_id) &&
           device->read_byte(&runs) && device->read_byte(&opponent_runs) &&
           device->read_byte(&home_game);
}

bool GAME_RESULT::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return device->write_byte(day) && device->write_byte(month) &&
           device->write_long(static_cast<uint32_t>(opponent_id)) && device->write_byte(runs) &&
           device->write_byte(opponent_runs) && device->write_byte(home_game);
}
