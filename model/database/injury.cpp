#include "model/database/injury.h"

#include "platform/data_device.h"

uint8_t INJURY::get_kind_flag(int32_t kind) const
{
    switch (kind)
    {
    case 1:
        return kind_flag1;
    case 2:
        return kind_flag2;
    case 3:
        return kind_flag3;
    case 4:
        return kind_flag4;
    case 5:
        return kind_flag5;
    default:
        return 0;
    }
}

bool INJURY::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!name.get_from_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    return device->read_long(&injury_id) && device->read_long(&day_to_day_effect) &&
           device->read_long(&min_days) && device->read_long(&max_days) &&
           device->read_long(&body_area) && device->read_byte(&kind_flag2) &&
           device->read_byte(&kind_flag4) && device->read_byte(&kind_flag1) &&
           device->read_byte(&kind_flag3) && device->read_byte(&reserved_flag0) &&
           device->read_byte(&reserved_flag1) && device->read_byte(&kind_flag5) &&
           device->read_byte(&may_be_long_term) && device->read_byte(&may_be_career_ending);
}

bool INJURY::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!name.put_to_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    return device->write_long(static_cast<uint32_t>(injury_id)) &&
           device->write_long(static_cast<uint32_t>(day_to_day_effect)) &&
           device->write_long(static_cast<uint32_t>(min_days)) &&
           device->write_long(static_cast<uint32_t>(max_days)) &&
           device->write_long(static_cast<uint32_t>(body_area)) && device->write_byte(kind_flag2) &&
           device->write_byte(kind_flag4) && device->write_byte(kind_flag1) &&
           device->write_byte(kind_flag3) && device->write_byte(0) && device->write_byte(0) &&
           device->write_byte(kind_flag5) && device->write_byte(may_be_long_term) &&
           device->write_byte(may_be_career_ending);
}
