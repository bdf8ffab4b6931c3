#pragma once
// The fields of the file a report set keeps beside its site between two sessions, moved
// through a data device in its byte order, each also folded into a running sum: the sum
// written last tells a file damaged since from a whole one. The reader bounds every count
// and length by the bytes left before anything is made of them.
#include <cstdint>
#include <string>

#include "platform/data_device.h"

class REPORT_STATE_SUM
{
  public:
    void add(uint64_t value)
    {
        // One multiply-xorshift step a field (the fields, not their bytes, are summed: the
        // same value read in either byte order adds alike).
        sum = (sum ^ value) * 0x9E3779B97F4A7C15ULL;
        sum ^= sum >> 31;
    }
    uint64_t get() const { return sum; }

  private:
    uint64_t sum = 0x6A09E667F3BCC909ULL;
};

class REPORT_STATE_WRITER
{
  public:
    explicit REPORT_STATE_WRITER(DATA_DEVICE& device) : device(device) {}
    void put_byte(uint8_t value)
    {
        sum.add(value);
        device.write_byte(value);
    }
    void put_long(int32_t value)
    {
        sum.add(static_cast<uint32_t>(value));
        device.write_long(static_cast<uint32_t>(value));
    }
    void put_int64(uint64_t value)
    {
        sum.add(value);
        device.write_int64(value);
    }
    void put_text(const std::string& text)
    {
        put_long(static_cast<int32_t>(text.size()));
        for (const char c : text)
            sum.add(static_cast<unsigned char>(c));
        device.check_transfer(device.write(text.data(), static_cast<int32_t>(text.size())),
                              static_cast<int32_t>(text.size()));
    }
    // The sum of every field so far, as the last field.
    void put_sum() { device.write_int64(sum.get()); }
    bool has_failed() const { return device.has_failed(); }

  private:
    DATA_DEVICE& device;
    REPORT_STATE_SUM sum;
};

class REPORT_STATE_READER
{
  public:
    // Texts longer than this are no names or paths of the site.
    static constexpr int32_t MOST_TEXT = 4096;

    explicit REPORT_STATE_READER(DATA_DEVICE& device) : device(device) {}
    bool get_byte(uint8_t* value)
    {
        if (!ok || !device.read_byte(value))
            return ok = false;
        sum.add(*value);
        return true;
    }
    bool get_long(int32_t* value)
    {
        if (!ok || !device.read_long(value))
            return ok = false;
        sum.add(static_cast<uint32_t>(*value));
        return true;
    }
    bool get_int64(uint64_t* value)
    {
        if (!ok || !device.read_int64(value))
            return ok = false;
        sum.add(*value);
        return true;
    }
    bool get_int64(int64_t* value)
    {
        uint64_t raw = 0;
        if (!get_int64(&raw))
            return false;
        *value = static_cast<int64_t>(raw);
        return true;
    }
    // A count of entries each at least `each` bytes long: refused when negative, above
    // `most` or beyond what the file has left.
    bool get_count(int32_t* count, int32_t each, int32_t most)
    {
        if (!get_long(count) || *count < 0 || *count > most ||
            static_cast<int64_t>(*count) * each > device.get_bytes_left())
            return ok = false;
        return true;
    }
    bool get_text(std::string* text)
    {
        int32_t length = 0;
        if (!get_count(&length, 1, MOST_TEXT))
            return false;
        text->resize(static_cast<size_t>(length));
        if (length > 0 && !device.check_transfer(device.read(text->data(), length), length))
            return ok = false;
        for (const char c : *text)
            sum.add(static_cast<unsigned char>(c));
        return true;
    }
    // The sum written last matches the fields read, and nothing follows it.
    bool check_sum()
    {
        uint64_t stored = 0;
        const uint64_t expected = sum.get();
        if (!ok || !device.read_int64(&stored) || stored != expected || device.get_bytes_left() != 0)
            return ok = false;
        return true;
    }
    bool is_ok() const { return ok; }
    void fail() { ok = false; }

  private:
    DATA_DEVICE& device;
    REPORT_STATE_SUM sum;
    bool ok = true;
};
