#include "model/world/league_event.h"

#include "platform/data_device.h"

bool LEAGUE_EVENT::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!device->read_long(&event_id) || !device->read_long(&league_id) ||
        !device->read_long(&type))
        return false;
    if (!start_date.get_from_data_device(device) || !name.get_from_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    return device->read_byte(&event_over) && device->read_byte(&deleted) &&
           device->read_byte(&needs_human_action);
}

bool LEAGUE_EVENT::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!device->write_long(static_cast<uint32_t>(event_id)) ||
        !device->write_long(static_cast<uint32_t>(league_id)) ||
        !device->write_long(static_cast<uint32_t>(type)))
        return false;
    if (!start_date.put_to_data_device(device) || !name.put_to_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    return device->write_byte(event_over ? 1 : 0) && device->write_byte(deleted ? 1 : 0) &&
           device->write_byte(needs_human_action ? 1 : 0);
}
