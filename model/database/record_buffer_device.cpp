#include "model/database/record_buffer_device.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace record_buffer_device_impl
{
// Enough for a piece of players of a save, so that it seldom grows.
constexpr int64_t first_size = 262144;
// Sizes and positions of a device are 32-bit.
constexpr int64_t largest_size = INT32_MAX;
} // namespace record_buffer_device_impl

RECORD_BUFFER_DEVICE::RECORD_BUFFER_DEVICE(int32_t swap_flag)
{
    set_swap(swap_flag);
    clear();
}

int32_t RECORD_BUFFER_DEVICE::get_position() const
{
    return window_next != nullptr ? static_cast<int32_t>(window_next - storage.get()) : 0;
}

void RECORD_BUFFER_DEVICE::set_position(int32_t offset, bool from_end)
{
    if (from_end ? offset != 0 : offset != get_position())
        mark_failed();
}

int32_t RECORD_BUFFER_DEVICE::read(void*, int32_t)
{
    return 0;
}

int32_t RECORD_BUFFER_DEVICE::write(const void* buffer, int32_t length)
{
    if (length <= 0 || buffer == nullptr)
        return 0;
    if (write_end - window_next < length && !make_room(length))
        return 0;
    std::memcpy(window_next, buffer, static_cast<size_t>(length));
    window_next += length;
    return length;
}

void RECORD_BUFFER_DEVICE::clear()
{
    clear_failed();
    window_next = storage.get();
    read_end = window_next; // reading stays closed
    write_end = window_next != nullptr ? window_next + capacity : nullptr;
}

bool RECORD_BUFFER_DEVICE::make_room(int64_t more)
{
    using namespace record_buffer_device_impl;
    const int64_t used = get_position();
    if (used + more > largest_size)
        return false;
    int64_t size = std::max(capacity, first_size);
    while (size < used + more)
        size *= 2;
    size = std::min(size, largest_size);
    std::unique_ptr<uint8_t[]> larger(new (std::nothrow) uint8_t[static_cast<size_t>(size)]);
    if (!larger)
        return false;
    if (used > 0)
        std::memcpy(larger.get(), storage.get(), static_cast<size_t>(used));
    storage = std::move(larger);
    capacity = size;
    window_next = storage.get() + used;
    read_end = storage.get();
    write_end = storage.get() + capacity;
    return true;
}
