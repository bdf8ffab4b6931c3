#pragma once
// A plain in-memory DATA_DEVICE for tests: the bytes are open to inspection, and a
// byte limit makes the device refuse writes the way a full disk does.
#include "platform/data_device.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace kwel_test
{
class BYTE_BUFFER_DEVICE : public DATA_DEVICE
{
  public:
    std::vector<uint8_t> bytes;
    int32_t position = 0;
    int32_t limit = INT32_MAX; // writes that would pass this size are refused whole

    BYTE_BUFFER_DEVICE() = default;
    explicit BYTE_BUFFER_DEVICE(std::vector<uint8_t> initial, int32_t swap_flag = 0)
        : bytes(std::move(initial))
    {
        set_swap(swap_flag);
    }

    int32_t get_position() const override { return position; }
    void set_position(int32_t offset, bool from_end) override
    {
        position = from_end ? static_cast<int32_t>(bytes.size()) + offset : offset;
    }
    int32_t read(void* buffer, int32_t length) override
    {
        int32_t left = static_cast<int32_t>(bytes.size()) - position;
        int32_t count = length < left ? length : left;
        if (count <= 0)
            return 0;
        std::memcpy(buffer, bytes.data() + position, static_cast<size_t>(count));
        position += count;
        return count;
    }
    int32_t write(const void* buffer, int32_t length) override
    {
        if (length <= 0 || static_cast<int64_t>(position) + length > limit)
            return 0;
        if (static_cast<size_t>(position) + static_cast<size_t>(length) > bytes.size())
            bytes.resize(static_cast<size_t>(position) + static_cast<size_t>(length));
        std::memcpy(bytes.data() + position, buffer, static_cast<size_t>(length));
        position += length;
        return length;
    }
};
} // namespace kwel_test
