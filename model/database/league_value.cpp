#include "model/database/league_value.h"

#include "platform/data_device.h"

bool LEAGUE_VALUE::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return device->read_byte(&code) && device->read_long(&value);
}

bool LEAGUE_VALUE::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return device->write_byte(code) && device->write_long(static_cast<uint32_t>(value));
}
