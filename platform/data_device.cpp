/*
 * Uses virtual seeks to count remaining bytes, answering 0 for positions past the end.
 */
#include "platform/data_device.h"

DATA_DEVICE::~DATA_DEVICE() = default;

int32_t DATA_DEVICE::get_bytes_left()
{
    int32_t position = get_position();
    set_position(0, true);
    int32_t end = get_position();
    set_position(position, false);
    return end < position ? 0 : end - position;
}
