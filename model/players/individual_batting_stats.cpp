/*
 * Reads and writes one record field by field in the same order. Each chain stops at the first
 * failure, so the fields after it are not read or written.
 */
#include "model/players/individual_batting_stats.h"

#include "platform/data_device.h"

bool INDIVIDUAL_BATTING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return device->read_long(&opponent_id) && device->read_byte(&ab) && device->read_byte(&h) &&
           device->read_byte(&hr);
}

bool INDIVIDUAL_BATTING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return device->write_long(static_cast<uint32_t>(opponent_id)) && device->write_byte(ab) &&
           device->write_byte(h) && device->write_byte(hr);
}
