#pragma once
// Counted lists of owned records in a stored form: an int32 count, then each record.
// The count is bounded (read_record_count) so a damaged or foreign file cannot make the
// reader allocate without end.
#include <cstdint>

#include "model/database/record_table.h"
#include "platform/data_device.h"
#include "platform/ptrarray.h"

// Appends the records read to the list (the caller empties it first). False at a bad
// count or the first record that fails; the records read before stay in the list.
template <typename T>
bool read_owned_records(DATA_DEVICE* device, PTRARRAY& list, int32_t maximum, int32_t min_record_bytes)
{
    int32_t count = 0;
    if (!read_record_count(device, &count, maximum, min_record_bytes))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        T* item = new T();
        if (!item->get_from_data_device(device) || !list.add(item))
        {
            delete item;
            device->mark_failed();
            return false;
        }
    }
    return true;
}

// The slots of the list that hold an item (what a stored count counts).
inline int32_t count_present_items(const PTRARRAY& list)
{
    int32_t count = 0;
    for (int32_t i = 0; i < list.count; ++i)
        count += list.items[i] != nullptr ? 1 : 0;
    return count;
}

// Empty slots are left out of the count and the records.
template <typename T> bool write_owned_records(DATA_DEVICE* device, const PTRARRAY& list)
{
    const int32_t count = count_present_items(list);
    if (!device->write_long(static_cast<uint32_t>(count)))
        return false;
    for (int32_t i = 0; i < list.count; ++i)
        if (list.items[i] != nullptr && !static_cast<T*>(list.items[i])->put_to_data_device(device))
            return false;
    return true;
}
