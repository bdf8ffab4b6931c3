#pragma once
// The small stored records of the table (views and filters) read their texts and
// counts here: a text is an int32 length and its bytes, at most 255 kept; a length or
// count is trusted only as far as the bytes left in the device, so a damaged record
// fails at once instead of asking for gigabytes or looping on nothing.
#include <cstdint>
#include <string>

class DATA_DEVICE;

constexpr size_t TABLE_RECORD_TEXT_LIMIT = 255;

// False (device failed, text as it was) for a failed length read, a negative length or
// one beyond the bytes left; the bytes past 255 are read and dropped.
bool read_table_record_text(DATA_DEVICE* device, std::string& text);
bool write_table_record_text(DATA_DEVICE* device, const std::string& text);
// An int32 count of records at least min_record_size bytes each: false for a negative
// count or one the bytes left cannot hold.
bool read_table_record_count(DATA_DEVICE* device, int32_t min_record_size, int32_t* count);
