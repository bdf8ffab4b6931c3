/*
 * Reads fixed-size records out of little-endian files into a byte buffer and decodes numbers and
 * texts from it. A caller opens a file, sizes a record, fills it through read_at and then picks
 * fields by offset; after a false result the record's contents are not to be used. Decoding goes
 * byte by byte, so neither the machine's byte order nor the alignment of a field matters.
 */
#include "data_io/previous_league/previous_league_files.h"

#include <cctype>
#include <cstring>

#include "platform/data_file.h"
#include "platform/folder.h"

uint8_t PREVIOUS_RECORD::u8(int32_t offset) const
{
    if (offset < 0 || static_cast<size_t>(offset) >= bytes.size())
        return 0;
    return bytes[static_cast<size_t>(offset)];
}

uint16_t PREVIOUS_RECORD::u16(int32_t offset) const
{
    // The low byte comes first: bytes 34 12 give 0x1234. A field that starts on the last byte gets
    // zero as its high byte.
    return static_cast<uint16_t>(u8(offset) | (u8(offset + 1) << 8));
}

int32_t PREVIOUS_RECORD::i32(int32_t offset) const
{
    // Both halves are widened to unsigned before the shift, so a high half of 0x8000 or more does
    // not shift into the sign bit of an int.
    const uint32_t value = static_cast<uint32_t>(u16(offset)) | (static_cast<uint32_t>(u16(offset + 2)) << 16);
    return static_cast<int32_t>(value);
}

double PREVIOUS_RECORD::f64(int32_t offset) const
{
    uint64_t raw = 0;
    // Runs from the highest byte down, so the byte at offset ends up in the lowest eight bits.
    for (int32_t i = 7; i >= 0; --i)
        raw = (raw << 8) | u8(offset + i);
    double value = 0.0;
    std::memcpy(&value, &raw, sizeof(value));
    return value;
}

std::string PREVIOUS_RECORD::text(int32_t offset, int32_t size) const
{
    std::string out;
    for (int32_t i = 0; i < size; ++i)
    {
        const uint8_t c = u8(offset + i);
        if (c == 0)
            break;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

void PREVIOUS_RECORD::set_u8(int32_t offset, uint8_t value)
{
    if (offset >= 0 && static_cast<size_t>(offset) < bytes.size())
        bytes[static_cast<size_t>(offset)] = value;
}

void PREVIOUS_RECORD::set_u16(int32_t offset, uint16_t value)
{
    set_u8(offset, static_cast<uint8_t>(value & 0xFF));
    set_u8(offset + 1, static_cast<uint8_t>(value >> 8));
}

PREVIOUS_LEAGUE_FILE::~PREVIOUS_LEAGUE_FILE()
{
    close();
}

bool PREVIOUS_LEAGUE_FILE::open(const FOLDER& folder, const char* name)
{
    // Lets one object serve several files in turn; a failed open leaves it closed.
    close();
    if (name == nullptr)
        return false;
    // Byte order 0: no marker and no swapping, the files are little-endian and read
    // byte by byte.
    file = folder.open_data_file(name, DATA_FILE_READ, 0);
    if (file == nullptr)
    {
        std::string upper(name);
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        file = folder.open_data_file(upper.c_str(), DATA_FILE_READ, 0);
    }
    return file != nullptr;
}

int32_t PREVIOUS_LEAGUE_FILE::get_size() const
{
    return file != nullptr ? file->get_size() : 0;
}

bool PREVIOUS_LEAGUE_FILE::read_at(int32_t offset, PREVIOUS_RECORD* record)
{
    if (file == nullptr || record == nullptr || offset < 0)
        return false;
    // Added in 64 bits, so an offset near the int32 limit cannot wrap and pass the check.
    const int64_t end = static_cast<int64_t>(offset) + record->size();
    if (end > get_size())
        return false;
    file->set_position(offset, false);
    return file->read(record->data(), record->size()) == record->size();
}

int32_t PREVIOUS_LEAGUE_FILE::read_count(int32_t record_size, int32_t maximum)
{
    PREVIOUS_RECORD head(4);
    if (record_size <= 0 || !read_at(0, &head))
        return -1;
    const int32_t count = head.i32(0);
    if (count < 0 || count > maximum)
        return -1;
    // The first block holds the count and is no record: 420 bytes with 140-byte records hold (420
    // - 140) / 140 = 2.
    const int64_t records_held = (static_cast<int64_t>(get_size()) - record_size) / record_size;
    if (count > records_held)
        return -1;
    return count;
}

void PREVIOUS_LEAGUE_FILE::close()
{
    if (file != nullptr)
        close_data_file(file);
    file = nullptr;
}
