#pragma once
// Reads the kit's binary files field by field in the byte order the file declares: each
// begins with a four-byte magic, a byte-order byte (0 little-endian, 1 big-endian) and a
// version byte. Every read checks the bytes left, so a short or damaged file fails
// cleanly instead of reading past its end.
#include <cstdint>
#include <string>
#include <vector>

class KIT_FILE_READER
{
  public:
    explicit KIT_FILE_READER(const std::vector<uint8_t>& bytes) : data(bytes) {}

    // Checks magic, byte order (0 or 1) and version (1); false with a problem text.
    bool read_header(const char* magic, std::string* problem);
    bool read_u8(uint8_t& out);
    bool read_u16(uint16_t& out);
    bool read_i16(int16_t& out);
    bool read_u32(uint32_t& out);
    bool read_f32(float& out);
    bool skip(size_t count);
    size_t left() const { return data.size() - position; }
    bool is_big_endian() const { return big_endian; }
    void set_big_endian(bool big) { big_endian = big; }

  private:
    const std::vector<uint8_t>& data;
    size_t position = 0;
    bool big_endian = false;
};

// The whole file, or false (missing, unreadable, or larger than the budget).
bool read_kit_file(const std::string& path, std::vector<uint8_t>& bytes, size_t budget);

// Little- or big-endian stores for writers of the same formats.
void put_kit_u16(std::vector<uint8_t>& out, uint16_t value, bool big_endian);
void put_kit_u32(std::vector<uint8_t>& out, uint32_t value, bool big_endian);
void put_kit_f32(std::vector<uint8_t>& out, float value, bool big_endian);
