#include "platform/message.h"
#include "platform/hex_digit.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace message_impl
{
// Any character that is not a hexadecimal digit counts as the digit A.
int hex_digit_value(char c)
{
    const int value = ::hex_digit_value(static_cast<unsigned char>(c));
    return value < 0 ? 10 : value;
}

bool is_hex_digit(char c)
{
    return ::hex_digit_value(static_cast<unsigned char>(c)) >= 0;
}
} // namespace message_impl

MESSAGE::MESSAGE(const MESSAGE& other) : DATA_DEVICE(), DATA_DEVICE_CLIENT()
{
    assign(other);
}

MESSAGE& MESSAGE::operator=(const MESSAGE& other)
{
    if (this != &other)
        assign(other);
    return *this;
}

MESSAGE::~MESSAGE()
{
    std::free(data);
}

// ---------------------------------------------------------------- device

int32_t MESSAGE::get_position() const
{
    return size == 0 ? 0 : position - header_length;
}

void MESSAGE::set_position(int32_t offset, bool from_end)
{
    if (size == 0)
        return;
    int64_t target =
        from_end ? static_cast<int64_t>(size) + offset : static_cast<int64_t>(header_length) + offset;
    if (target < header_length)
        target = header_length;
    if (target > size)
        target = size;
    position = static_cast<int32_t>(target);
}

int32_t MESSAGE::read(void* buffer, int32_t length)
{
    if (!data || length <= 0 || position >= size)
        return 0;
    int32_t count = size - position;
    if (count > length)
        count = length;
    std::memcpy(buffer, data + position, static_cast<size_t>(count));
    position += count;
    return count;
}

int32_t MESSAGE::write(const void* buffer, int32_t length)
{
    if (length < 0)
        return 0;
    int64_t needed = static_cast<int64_t>(position) + length;
    if (needed > size)
    {
        bool was_empty = size == 0;
        if (was_empty)
            needed = static_cast<int64_t>(header_length) + length;
        if (needed > INT32_MAX || needed == 0)
            return 0;
        uint8_t* grown = static_cast<uint8_t*>(std::realloc(data, static_cast<size_t>(needed)));
        if (!grown)
            return 0;
        data = grown;
        size = static_cast<int32_t>(needed);
        if (was_empty)
        {
            position = header_length;
            std::memset(data, 0, static_cast<size_t>(header_length));
        }
    }
    if (length > 0)
    {
        std::memcpy(data + position, buffer, static_cast<size_t>(length));
        position += length;
    }
    return length;
}

// ---------------------------------------------------------------- message

void MESSAGE::clear()
{
    std::free(data);
    data = nullptr;
    size = 0;
    position = 0;
}

void MESSAGE::truncate_to_header()
{
    if (!data)
        return;
    if (header_length == 0)
    {
        clear();
        return;
    }
    uint8_t* shrunk = static_cast<uint8_t*>(std::realloc(data, static_cast<size_t>(header_length)));
    if (shrunk)
        data = shrunk;
    size = header_length;
    position = header_length;
}

bool MESSAGE::assign(const MESSAGE& other)
{
    if (this == &other)
        return true;
    swap = other.swap;
    header_length = other.header_length;
    if (other.size == 0 || !other.data)
    {
        clear();
        return true;
    }
    uint8_t* copy = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(other.size)));
    if (!copy)
    {
        clear();
        return false;
    }
    std::memcpy(copy, other.data, static_cast<size_t>(other.size));
    std::free(data);
    data = copy;
    size = other.size;
    position = other.position;
    return true;
}

bool MESSAGE::equals(const MESSAGE& other) const
{
    if (size != other.size)
        return false;
    if (size == 0)
        return true;
    if (!data || !other.data)
        return false;
    return std::memcmp(data, other.data, static_cast<size_t>(size)) == 0;
}

// ---------------------------------------------------------------- stored form

bool MESSAGE::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!device->write_byte(static_cast<uint8_t>(swap)))
        return false;
    if (!device->write_long(static_cast<uint32_t>(size)))
        return false;
    if (size == 0)
        return true;
    return device->check_transfer(device->write(data, size), size);
}

bool MESSAGE::get_from_data_device(DATA_DEVICE* device)
{
    clear();
    if (!device)
        return false;
    uint8_t flag = 0;
    if (!device->read_byte(&flag))
        return false;
    swap = flag;
    int32_t stored_size = 0;
    if (!device->read_long(&stored_size))
        return false;
    if (stored_size == 0)
        return true;
    if (stored_size < 0)
    {
        device->mark_failed();
        return false;
    }
    // The size comes from the file: read in pieces as the bytes actually arrive, so a
    // corrupt size cannot ask for gigabytes before the short read is noticed.
    constexpr int32_t chunk_size = 1 << 20;
    int32_t got = 0;
    while (got < stored_size)
    {
        int32_t chunk = stored_size - got < chunk_size ? stored_size - got : chunk_size;
        uint8_t* grown = static_cast<uint8_t*>(std::realloc(data, static_cast<size_t>(got + chunk)));
        if (!grown)
        {
            device->mark_failed();
            clear();
            return false;
        }
        data = grown;
        size = got + chunk;
        if (!device->check_transfer(device->read(data + got, chunk), chunk))
        {
            clear();
            return false;
        }
        got += chunk;
    }
    position = 0;
    return true;
}

// ---------------------------------------------------------------- text form

bool MESSAGE::get_as_string(char* buffer, int32_t buffer_size) const
{
    int64_t needed = 2 * static_cast<int64_t>(size) + 10;
    if (!buffer || buffer_size < needed)
        return false;
    std::snprintf(buffer, 10, "%c%08" PRIX32, static_cast<char>('0' + swap), static_cast<uint32_t>(size));
    static const char digits[] = "0123456789ABCDEF";
    char* out = buffer + 9;
    for (int32_t i = 0; i < size; ++i)
    {
        *out++ = digits[data[i] >> 4];
        *out++ = digits[data[i] & 0x0F];
    }
    *out = '\0';
    return true;
}

bool MESSAGE::set_from_string(const char* text)
{
    if (!text)
        return false;
    size_t text_length = std::strlen(text);
    if (text_length <= 8)
        return false;
    clear();
    swap = text[0] - '0';
    // The size: the hexadecimal digits at the start of characters 2 to 9.
    uint32_t value = 0;
    for (int i = 1; i < 9 && message_impl::is_hex_digit(text[i]); ++i)
        value = value * 16 + static_cast<uint32_t>(message_impl::hex_digit_value(text[i]));
    int32_t stored_size = static_cast<int32_t>(value);
    if (stored_size < 0)
        return false;
    if (stored_size == 0)
        return true;
    // Checked in 64 bits: 2 * size overflows 32 for sizes from 0x40000000 up, and the
    // text must really hold every pair before anything is allocated.
    if (static_cast<uint64_t>(text_length) - 9 < 2 * static_cast<uint64_t>(stored_size))
        return false;
    data = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(stored_size)));
    if (!data)
        return false;
    const char* in = text + 9;
    for (int32_t i = 0; i < stored_size; ++i, in += 2)
        data[i] = static_cast<uint8_t>(message_impl::hex_digit_value(in[0]) * 16 +
                                       message_impl::hex_digit_value(in[1]));
    size = stored_size;
    position = 0;
    return true;
}
