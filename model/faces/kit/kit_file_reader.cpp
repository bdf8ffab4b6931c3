// Field-by-field reading of the kit's binary files.
#include "model/faces/kit/kit_file_reader.h"

#include <cstdio>
#include <cstring>

// Decodes fields from a byte buffer through a cursor, and holds the matching stores for writers.
// read_header or set_big_endian must settle the byte order before the multi-byte reads; until then
// it is little-endian. Signed and float reads go through the unsigned ones of the same width. A
// field read that finds too few bytes returns false and leaves cursor and output alone. The buffer
// is held by reference and must outlive the reader.
bool KIT_FILE_READER::read_header(const char* magic, std::string* problem)
{
    // Six bytes are the magic plus order and version, so this one test covers both reads below.
    if (left() < 6 || std::memcmp(data.data() + position, magic, 4) != 0)
    {
        if (problem != nullptr)
            *problem = std::string("not a ") + magic + " file";
        return false;
    }
    position += 4;
    const uint8_t order = data[position++];
    const uint8_t version = data[position++];
    if (order > 1)
    {
        if (problem != nullptr)
            *problem = "unknown byte order";
        return false;
    }
    if (version != 1)
    {
        if (problem != nullptr)
            *problem = "unknown version " + std::to_string(version);
        return false;
    }
    big_endian = order == 1;
    return true;
}

bool KIT_FILE_READER::read_u8(uint8_t& out)
{
    if (left() < 1)
        return false;
    out = data[position++];
    return true;
}

bool KIT_FILE_READER::read_u16(uint16_t& out)
{
    if (left() < 2)
        return false;
    const uint8_t a = data[position], b = data[position + 1];
    // Bytes 0x12 0x34 give 0x1234 (4660) big-endian and 0x3412 (13330) little-endian.
    out = big_endian ? static_cast<uint16_t>((a << 8) | b) : static_cast<uint16_t>((b << 8) | a);
    position += 2;
    return true;
}

bool KIT_FILE_READER::read_i16(int16_t& out)
{
    uint16_t v = 0;
    if (!read_u16(v))
        return false;
    out = static_cast<int16_t>(v);
    return true;
}

bool KIT_FILE_READER::read_u32(uint32_t& out)
{
    if (left() < 4)
        return false;
    const uint8_t* p = data.data() + position;
    // Widened to uint32_t first: as a plain int, a byte of 128 or more would be shifted into the
    // sign bit.
    out = big_endian ? (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]
                     : (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    position += 4;
    return true;
}

bool KIT_FILE_READER::read_f32(float& out)
{
    uint32_t v = 0;
    if (!read_u32(v))
        return false;
    // Copies the bits, where a cast would convert the number: 0x3F800000 becomes 1.0. Infinities
    // and NaN pass, so callers test for them.
    std::memcpy(&out, &v, 4);
    return true;
}

bool KIT_FILE_READER::skip(size_t count)
{
    if (left() < count)
        return false;
    position += count;
    return true;
}

bool read_kit_file(const std::string& path, std::vector<uint8_t>& bytes, size_t budget)
{
    bytes.clear();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(file) : -1;
    // The size is judged before any allocation; a file of exactly the budget is accepted.
    ok = ok && size >= 0 && static_cast<size_t>(size) <= budget && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok)
    {
        bytes.resize(static_cast<size_t>(size));
        // An empty file counts as read, with no bytes.
        ok = size == 0 || std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    if (!ok)
        bytes.clear();
    return ok;
}

void put_kit_u16(std::vector<uint8_t>& out, uint16_t value, bool big_endian)
{
    if (big_endian)
    {
        out.push_back(static_cast<uint8_t>(value >> 8));
        out.push_back(static_cast<uint8_t>(value));
    }
    else
    {
        out.push_back(static_cast<uint8_t>(value));
        out.push_back(static_cast<uint8_t>(value >> 8));
    }
}

void put_kit_u32(std::vector<uint8_t>& out, uint32_t value, bool big_endian)
{
    for (int i = 0; i < 4; ++i)
    {
        // Shifts run 24, 16, 8, 0 for big-endian and 0, 8, 16, 24 for little-endian.
        const int shift = big_endian ? 24 - 8 * i : 8 * i;
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

void put_kit_f32(std::vector<uint8_t>& out, float value, bool big_endian)
{
    uint32_t v = 0;
    std::memcpy(&v, &value, 4);
    put_kit_u32(out, v, big_endian);
}
