#pragma once
// One record of the packed historical database (historical_database.odb): its source
// tag and its fields. On disk: the tag byte, the text length (uint16) and the text, each
// field followed by a TAB; in memory the TABs are NULs, so a field is found by walking
// k NULs. A record holds at most DB_ENTRY_MAX_FIELDS fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data_io/history/historical_record.h"

class KWEL_STRING;

constexpr int32_t DB_ENTRY_MAX_FIELDS = 50;

class DB_ENTRY final : public HISTORICAL_RECORD
{
  public:
    uint8_t tag = 0;
    std::string text; // the fields, each ended by a NUL
    uint16_t length = 0;
    int32_t fields = 0; // the number of TABs read

    int32_t field_count() const override { return fields; }
    std::string_view field(int32_t k) const override;

    // The record's accessors: null, false, 0 or -1 for a field the record does not have.
    const char* find_field(int32_t k) const;
    bool get_field_text(int32_t k, KWEL_STRING& out) const;
    bool field_equals_text(int32_t k, const char* value) const;
    int32_t get_field_long(int32_t k) const;
    double get_field_double(int32_t k) const;
    // The number after the last "/" (the year of a month/day/year date); -1 when missing.
    int32_t get_field_year(int32_t k) const;

    // The record from bytes: false (with *error) when the tag, the length or the text
    // would run past end, or the text holds more fields than a record may. The byte
    // order of the length follows swap.
    bool read(const uint8_t*& at, const uint8_t* end, bool swap, std::string* error);
    // Appends the stored form to out (fields joined by TABs); false when the text
    // is longer than a length can say.
    bool write(std::string& out) const;
    // A record of the tag from positional fields (at most DB_ENTRY_MAX_FIELDS kept).
    static DB_ENTRY from_fields(uint8_t tag, const std::vector<std::string>& fields);
};
