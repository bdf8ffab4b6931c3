#pragma once
// An abstract byte stream with a position, and the fixed-width field operations through
// which every record moves its fields. Multi-byte values travel in the machine's own
// (little-endian) order unless the swap flag is set, in which case each 2-, 4- and
// 8-byte value is byte-reversed on its way to and from the stream.
//
// The failed flag is sticky: any transfer that falls short sets it, and only
// clear_failed() resets it. A save can therefore write hundreds of fields and look at
// the flag once at the end (and close_data_file() does that for files), and a full disk
// met half-way through is never mistaken for success.
#include <cstddef>
#include <cstdint>
#include <cstring>

class DATA_DEVICE
{
  public:
    DATA_DEVICE() = default;
    virtual ~DATA_DEVICE();

    // Logical position of the next byte, counted from 0.
    virtual int32_t get_position() const = 0;
    // Moves to offset, or to the logical size plus offset when from_end is set.
    virtual void set_position(int32_t offset, bool from_end) = 0;
    // Copies up to length bytes into buffer; answers how many (0 at the end or on error).
    virtual int32_t read(void* buffer, int32_t length) = 0;
    // Copies length bytes from buffer; answers how many were accepted (0 on error).
    virtual int32_t write(const void* buffer, int32_t length) = 0;
    // Bytes between the position and the logical end; readers bound stored counts by
    // it. The default finds the end by seeking there and back.
    virtual int32_t get_bytes_left();

    // --- state ---
    bool has_failed() const { return failed; }
    void clear_failed() { failed = false; }
    void mark_failed() { failed = true; }
    int32_t get_swap() const { return swap; }
    void set_swap(int32_t value) { swap = value; }

    // For client code that moves a block with read() or write() itself: records a
    // transfer of count bytes out of the expected number and answers whether it was
    // whole. A short transfer sets the failed flag.
    bool check_transfer(int32_t count, int32_t expected)
    {
        if (count != expected || count < 0)
        {
            failed = true;
            return false;
        }
        return true;
    }

    // --- fixed-width fields ---
    // Each moves its width through the device's window when that has room, else makes
    // exactly one read() or write() call of its width, and answers whether the whole
    // value moved; a short transfer sets the failed flag. Signed and unsigned
    // fields of one width share an operation. Writing never changes the caller's value.
    bool read_byte(uint8_t* value) { return read_swapped(value); }
    bool read_byte(int8_t* value) { return read_swapped(value); }
    bool read_byte(char* value) { return read_swapped(value); }
    // A stored flag byte: any non-zero byte reads as true.
    bool read_byte(bool* value)
    {
        uint8_t byte = 0;
        bool ok = read_byte(&byte);
        *value = ok && byte != 0;
        return ok;
    }
    bool read_short(uint16_t* value) { return read_swapped(value); }
    bool read_short(int16_t* value) { return read_swapped(value); }
    bool read_long(uint32_t* value) { return read_swapped(value); }
    bool read_long(int32_t* value) { return read_swapped(value); }
    bool read_int64(uint64_t* value) { return read_swapped(value); }
    bool read_int64(int64_t* value) { return read_swapped(value); }
    bool read_double(double* value) { return read_swapped(value); }

    bool write_byte(uint8_t value) { return write_swapped(value); }
    bool write_short(uint16_t value) { return write_swapped(value); }
    bool write_long(uint32_t value) { return write_swapped(value); }
    bool write_int64(uint64_t value) { return write_swapped(value); }
    bool write_double(double value) { return write_swapped(value); }

    // For a record that moves a block of fields itself (in the device's byte order):
    // the place in the device's window where the next `length` bytes are to be written
    // or read, with the position moved past them; null when the window has not that
    // much room (the caller then uses write() or read()).
    uint8_t* claim_write_window(int32_t length)
    {
        if (length <= 0 || write_end - window_next < length)
            return nullptr;
        uint8_t* place = window_next;
        window_next += length;
        return place;
    }
    const uint8_t* claim_read_window(int32_t length)
    {
        if (length <= 0 || read_end - window_next < length)
            return nullptr;
        const uint8_t* place = window_next;
        window_next += length;
        return place;
    }

    // A run of 32-bit fields, one transfer each; false at the first short one.
    bool read_longs(int32_t* values, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            if (!read_long(&values[i]))
                return false;
        return true;
    }
    bool write_longs(const int32_t* values, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            if (!write_long(static_cast<uint32_t>(values[i])))
                return false;
        return true;
    }

    // Byte reversal of any 1-, 2-, 4- or 8-byte value (doubles as raw bytes).
    template <typename T> static T reverse_bytes(T value)
    {
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);
        if constexpr (sizeof(T) == 1)
            return value;
        else if constexpr (sizeof(T) == 2)
        {
            uint16_t raw;
            std::memcpy(&raw, &value, 2);
            raw = __builtin_bswap16(raw);
            std::memcpy(&value, &raw, 2);
            return value;
        }
        else if constexpr (sizeof(T) == 4)
        {
            uint32_t raw;
            std::memcpy(&raw, &value, 4);
            raw = __builtin_bswap32(raw);
            std::memcpy(&value, &raw, 4);
            return value;
        }
        else
        {
            uint64_t raw;
            std::memcpy(&raw, &value, 8);
            raw = __builtin_bswap64(raw);
            std::memcpy(&value, &raw, 8);
            return value;
        }
    }

  protected:
    bool failed = false;
    int32_t swap = 0;
    // A buffered device may lend fixed-width fields a window on its buffer, so that a
    // record of hundreds of fields does not make a virtual call for each: bytes from
    // window_next up to read_end may be read, up to write_end written, and window_next
    // moves past them. Each limit is either null with the others or points into the
    // same buffer (at or before window_next when that direction is closed). The
    // device takes its position back from window_next before any operation of its own.
    uint8_t* window_next = nullptr;
    uint8_t* read_end = nullptr;
    uint8_t* write_end = nullptr;

  private:
    template <typename T> bool read_swapped(T* value)
    {
        if (read_end - window_next >= static_cast<std::ptrdiff_t>(sizeof(T)))
        {
            std::memcpy(value, window_next, sizeof(T));
            window_next += sizeof(T);
        }
        else if (!check_transfer(read(value, sizeof(T)), sizeof(T)))
            return false;
        if (swap)
            *value = reverse_bytes(*value);
        return true;
    }
    template <typename T> bool write_swapped(T value)
    {
        if (swap)
            value = reverse_bytes(value);
        if (write_end - window_next >= static_cast<std::ptrdiff_t>(sizeof(T)))
        {
            std::memcpy(window_next, &value, sizeof(T));
            window_next += sizeof(T);
            return true;
        }
        return check_transfer(write(&value, sizeof(T)), sizeof(T));
    }
};
