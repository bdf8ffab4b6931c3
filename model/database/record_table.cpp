#include "model/database/record_table.h"

bool read_record_fields(DATA_DEVICE* device, void* record, std::span<const RECORD_FIELD> table,
                        int32_t version)
{
    if (!device || !record)
        return false;
    for (const RECORD_FIELD& field : table)
    {
        if (!field.is_stored_in(version))
        {
            if (field.absent)
                field.absent(record);
            continue;
        }
        if (!field.read || !field.read(device, record, version))
        {
            device->mark_failed();
            return false;
        }
    }
    return true;
}

bool write_record_fields(DATA_DEVICE* device, const void* record,
                         std::span<const RECORD_FIELD> table, int32_t version)
{
    if (!device || !record)
        return false;
    for (const RECORD_FIELD& field : table)
    {
        if (!field.is_stored_in(version))
            continue;
        if (!field.write || !field.write(device, record, version))
        {
            device->mark_failed();
            return false;
        }
    }
    return true;
}

int32_t get_record_fixed_size(std::span<const RECORD_FIELD> table, int32_t version)
{
    int32_t total = 0;
    for (const RECORD_FIELD& field : table)
        if (field.is_stored_in(version))
            total += field.stored_width * field.element_count;
    return total;
}

namespace record_table_impl
{
bool read_padding(DATA_DEVICE* device, int32_t count)
{
    uint8_t bytes[64];
    if (count < 0 || count > 64)
        return false;
    return device->check_transfer(device->read(bytes, count), count);
}

bool write_padding(DATA_DEVICE* device, int32_t count)
{
    const uint8_t zeros[64] = {};
    if (count < 0 || count > 64)
        return false;
    return device->check_transfer(device->write(zeros, count), count);
}
} // namespace record_table_impl

int32_t get_device_bytes_left(DATA_DEVICE* device)
{
    return device ? device->get_bytes_left() : 0;
}

bool read_record_count(DATA_DEVICE* device, int32_t* count, int32_t maximum,
                       int32_t min_record_bytes)
{
    *count = 0;
    int32_t stored = 0;
    if (!device || !device->read_long(&stored))
        return false;
    if (stored < 0 || stored > maximum)
    {
        device->mark_failed();
        return false;
    }
    if (min_record_bytes > 0 && stored > 0)
    {
        int64_t needed = static_cast<int64_t>(stored) * min_record_bytes;
        if (needed > get_device_bytes_left(device))
        {
            device->mark_failed();
            return false;
        }
    }
    *count = stored;
    return true;
}
