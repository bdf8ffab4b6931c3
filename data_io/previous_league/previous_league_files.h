#pragma once
// The seven fixed-layout files of a league folder of the previous product generation, as
// the league import reads them: record sizes, where each file's records start, and a
// reader that fills one whole record before anything of it is used. Every number is
// little-endian; texts are zero-terminated inside fixed fields.
//
// The reader never trusts a size the file declares: counts are refused when negative or
// larger than the records the file holds, and a record that the file cuts short is never
// handed out. The import never writes these files.
#include <cstdint>
#include <string>
#include <vector>

class DATA_FILE;
class FOLDER;

constexpr int32_t PREVIOUS_LEAGUE_FILE_SIZE = 1616;
constexpr int32_t PREVIOUS_LEAGUE_FIRST_PART = 1040;
constexpr int32_t PREVIOUS_SUB_LEAGUE_BLOCK = 174;
constexpr int32_t PREVIOUS_SUB_LEAGUES_MAX = 2;
constexpr int32_t PREVIOUS_DIVISIONS_MAX = 4;
constexpr int32_t PREVIOUS_DIVISION_PLACES = 10;
constexpr int32_t PREVIOUS_TEAM_RECORD = 2980;
constexpr int32_t PREVIOUS_TEAM2_RECORD = 3556;
constexpr int32_t PREVIOUS_PARK_RECORD = 140;
constexpr int32_t PREVIOUS_SCHEDULE_DAY = 3944;
constexpr int32_t PREVIOUS_SCHEDULE_DAYS = 365;
constexpr int32_t PREVIOUS_SCHEDULE_SLOTS = 20;
constexpr int32_t PREVIOUS_SCHEDULE_SLOT = 196;
constexpr int32_t PREVIOUS_PLAYER_RECORD = 15588;
constexpr int32_t PREVIOUS_ORGANISATION_PLACES = 250;
constexpr int32_t PREVIOUS_ACTIVE_PLACES = 50;
constexpr int32_t PREVIOUS_SEASON_LINES = 25;
// No league of that generation came near these; larger counts mean a damaged file.
constexpr int32_t PREVIOUS_PARKS_MAX = 1000;
constexpr int32_t PREVIOUS_PLAYERS_MAX = 200000;

// One record (or the head of league.dat) as read; out-of-range offsets read as zero, so
// a layout mistake can never read past the record.
class PREVIOUS_RECORD
{
  public:
    explicit PREVIOUS_RECORD(int32_t size = 0) : bytes(static_cast<size_t>(size > 0 ? size : 0), 0) {}

    uint8_t u8(int32_t offset) const;
    int8_t s8(int32_t offset) const { return static_cast<int8_t>(u8(offset)); }
    uint16_t u16(int32_t offset) const;
    int16_t i16(int32_t offset) const { return static_cast<int16_t>(u16(offset)); }
    int32_t i32(int32_t offset) const;
    double f64(int32_t offset) const;
    // The bytes up to the first zero, never more than the field's size.
    std::string text(int32_t offset, int32_t size) const;
    // A record handed in whole (the player step's work list marks its records).
    void set_u8(int32_t offset, uint8_t value);
    void set_u16(int32_t offset, uint16_t value);
    int32_t size() const { return static_cast<int32_t>(bytes.size()); }
    uint8_t* data() { return bytes.data(); }

  private:
    std::vector<uint8_t> bytes;
};

// One file of the folder opened for reading, positioned record by record. The folder's
// names are tried as written and in capitals (the earlier generation ran on a system
// whose file names ignore case).
class PREVIOUS_LEAGUE_FILE
{
  public:
    PREVIOUS_LEAGUE_FILE() = default;
    ~PREVIOUS_LEAGUE_FILE();
    PREVIOUS_LEAGUE_FILE(const PREVIOUS_LEAGUE_FILE&) = delete;
    PREVIOUS_LEAGUE_FILE& operator=(const PREVIOUS_LEAGUE_FILE&) = delete;

    bool open(const FOLDER& folder, const char* name);
    bool is_open() const { return file != nullptr; }
    int32_t get_size() const;
    // Reads exactly record->size() bytes at the offset; false when the file ends first.
    bool read_at(int32_t offset, PREVIOUS_RECORD* record);
    // The int32 record count at offset 0, checked against the records of record_size
    // that follow the first block; -1 when it is negative, too large or not there.
    int32_t read_count(int32_t record_size, int32_t maximum);
    void close();

  private:
    DATA_FILE* file = nullptr;
};
