#include "platform/temp_string_ring.h"

#include <cstdlib>

void TEMP_STRING_RING::init()
{
    for (char*& slot : large_buffers)
        slot = nullptr;
    next_large = 0;
    next_small = 0;
}

char* TEMP_STRING_RING::get_buffer(int32_t size)
{
    if (size <= 0)
        return nullptr;
    if (size > TEMP_STRING_RING_SMALL_SIZE)
    {
        // The old contents do not matter, so free-and-allocate would do as well; realloc
        // keeps the slot's old buffer when memory fails.
        char* grown = static_cast<char*>(std::realloc(large_buffers[next_large], static_cast<size_t>(size)));
        if (!grown)
            return nullptr;
        large_buffers[next_large] = grown;
        next_large = static_cast<int8_t>((next_large + 1) % TEMP_STRING_RING_COUNT);
        grown[0] = '\0';
        return grown;
    }
    char* buffer = small_buffers[next_small];
    next_small = static_cast<uint8_t>((next_small + 1) % TEMP_STRING_RING_COUNT);
    buffer[0] = '\0';
    return buffer;
}

void TEMP_STRING_RING::free_all()
{
    for (char*& slot : large_buffers)
    {
        std::free(slot);
        slot = nullptr;
    }
}
