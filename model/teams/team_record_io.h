#pragma once
// Shared by the team record and the records it nests: one reader and one writer with
// the same operators, so a block is described once by a mover that both run
// (`template <typename IO> bool move(IO& io, ...)`), and texts and counts from files
// are checked before anything is taken from them.
#include <cstdint>

#include "platform/data_device.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

// Marks the device failed and shows "<where> - bad <what>".
void report_bad_team_value(DATA_DEVICE* device, const char* where, const char* what);
// Reads a text whose stored length must lie within 0..maximum and the bytes left;
// otherwise reports "<where> - bad <what> length" and answers false.
bool read_bounded_team_text(DATA_DEVICE* device, KWEL_STRING& text, int32_t maximum, const char* where,
                            const char* what);
// Reads an int32 count that must lie within 0..maximum and leave room for that many
// items of at least min_item_bytes; otherwise reports "<where> - bad <what>" and
// answers false.
bool read_bounded_team_count(DATA_DEVICE* device, int32_t* count, int32_t maximum, int32_t min_item_bytes,
                             const char* where, const char* what);

struct TEAM_RECORD_READER
{
    DATA_DEVICE* device;
    const char* where; // the operation named in error texts
    bool operator()(int32_t& v) { return device->read_long(&v); }
    bool operator()(int16_t& v) { return device->read_short(&v); }
    bool operator()(uint8_t& v) { return device->read_byte(&v); }
    bool operator()(double& v) { return device->read_double(&v); }
    bool operator()(int64_t& v) { return device->read_int64(&v); }
    bool text(KWEL_STRING& v, int32_t maximum, const char* what)
    {
        return read_bounded_team_text(device, v, maximum, where, what);
    }
    bool record(DATA_DEVICE_CLIENT& v)
    {
        if (v.get_from_data_device(device))
            return true;
        device->mark_failed();
        return false;
    }
};

struct TEAM_RECORD_WRITER
{
    DATA_DEVICE* device;
    bool operator()(int32_t& v) { return device->write_long(static_cast<uint32_t>(v)); }
    bool operator()(int16_t& v) { return device->write_short(static_cast<uint16_t>(v)); }
    bool operator()(uint8_t& v) { return device->write_byte(v); }
    bool operator()(double& v) { return device->write_double(v); }
    bool operator()(int64_t& v) { return device->write_int64(static_cast<uint64_t>(v)); }
    bool text(KWEL_STRING& v, int32_t, const char*) { return v.put_to_data_device(device); }
    bool record(DATA_DEVICE_CLIENT& v)
    {
        if (v.put_to_data_device(device))
            return true;
        device->mark_failed();
        return false;
    }
};
