/*
 * Reads a length and then that many bytes, checking the length against the bytes left before
 * allocating room for them.
 */
#include "app/framework/bounded_read.h"

#include <string>

#include "platform/data_device.h"
#include "platform/kwel_string.h"

bool read_bounded_string(DATA_DEVICE* device, KWEL_STRING& text)
{
    text.clear();
    if (device == nullptr)
        return false;
    int32_t length = 0;
    if (!device->read_long(&length))
        return false;
    if (length == 0)
        return true;
    if (length < 0 || length > device->get_bytes_left())
    {
        device->mark_failed();
        return false;
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    if (!device->check_transfer(device->read(bytes.data(), length), length))
        return false;
    // c_str() ends the text at the first zero byte, so bytes after one are dropped.
    text.assign(bytes.c_str());
    return true;
}
