/*
 * Reads and writes length-prefixed texts and reads record counts, checking each number read
 * against the bytes left before memory is reserved or a loop starts.
 */
#include "gui/app/table_record_io.h"

#include <vector>

#include "platform/data_device.h"

bool read_table_record_text(DATA_DEVICE* device, std::string& text)
{
    int32_t length = 0;
    if (!device->read_long(&length))
        return false;
    if (length < 0 || length > device->get_bytes_left())
    {
        device->mark_failed();
        return false;
    }
    std::vector<char> bytes(static_cast<size_t>(length));
    if (length > 0 && !device->check_transfer(device->read(bytes.data(), length), length))
        return false;
    // A 300-byte text leaves 255 here, with the device already past all 300, so the next field is
    // read from the right place.
    text.assign(bytes.data(), std::min<size_t>(bytes.size(), TABLE_RECORD_TEXT_LIMIT));
    return true;
}

bool write_table_record_text(DATA_DEVICE* device, const std::string& text)
{
    const int32_t length = static_cast<int32_t>(text.size());
    if (!device->write_long(static_cast<uint32_t>(length)))
        return false;
    return length == 0 || device->check_transfer(device->write(text.data(), length), length);
}

bool read_table_record_count(DATA_DEVICE* device, int32_t min_record_size, int32_t* count)
{
    if (!device->read_long(count))
        return false;
    // Computed in 64 bits: 500,000,000 records of 9 bytes need 4,500,000,000, which would overflow
    // an int32.
    const int64_t need = static_cast<int64_t>(*count) * (min_record_size > 0 ? min_record_size : 1);
    if (*count < 0 || need > device->get_bytes_left())
    {
        device->mark_failed();
        return false;
    }
    return true;
}
