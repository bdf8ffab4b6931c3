/*
 * Reads and writes one delivery record; both methods must pass the same seven fields in the same
 * order.
 */
#include "model/mail/message_recipient.h"

#include "platform/data_device.h"

bool MESSAGE_RECIPIENT::get_from_data_device(DATA_DEVICE* device)
{
    // Stops at the first failed read: earlier fields are then already replaced, later ones
    // untouched.
    return device != nullptr && device->read_long(&id) && device->read_byte(&is_deleted) &&
           device->read_byte(&is_read) && device->read_byte(&high_priority) && device->read_byte(&answered) &&
           device->read_long(&message_id) && device->read_long(&manager_id);
}

bool MESSAGE_RECIPIENT::put_to_data_device(DATA_DEVICE* device)
{
    return device != nullptr && device->write_long(static_cast<uint32_t>(id)) &&
           device->write_byte(is_deleted) && device->write_byte(is_read) &&
           device->write_byte(high_priority) && device->write_byte(answered) &&
           device->write_long(static_cast<uint32_t>(message_id)) &&
           device->write_long(static_cast<uint32_t>(manager_id));
}
