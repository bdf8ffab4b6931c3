#include "model/database/person_name.h"

#include "platform/data_device.h"

void PERSON_NAME::fill_empty_text()
{
    if (text.length() == 0)
        text.assign(is_first_name ? "Joe" : "Smith");
}

bool PERSON_NAME::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    bool ok = text.get_from_data_device(device) && device->read_long(&id) &&
              device->read_long(&name_group) && device->read_short(&weight) &&
              device->read_byte(&is_nick_name) && device->read_byte(&is_excluded) &&
              device->read_byte(&is_first_name);
    if (ok)
        fill_empty_text();
    return ok;
}

bool PERSON_NAME::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    fill_empty_text();
    return text.put_to_data_device(device) && device->write_long(static_cast<uint32_t>(id)) &&
           device->write_long(static_cast<uint32_t>(name_group)) &&
           device->write_short(static_cast<uint16_t>(weight)) && device->write_byte(is_nick_name) &&
           device->write_byte(is_excluded) && device->write_byte(is_first_name);
}
