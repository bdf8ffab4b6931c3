#pragma once
// One entry of the game's name pool, shared by every person who bears the name. The
// database owns the pool; persons only point at entries.
//
// Stored form (names.dat): text (int32 length and bytes), id int32, name_group int32,
// weight int16, is_nick_name, is_excluded, is_first_name (one byte each). An entry
// never leaves or enters the pool with an empty text: it becomes "Joe" (a first name)
// or "Smith".
#include <cstdint>

#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

class DATA_DEVICE;

class PERSON_NAME final : public DATA_DEVICE_CLIENT
{
  public:
    PERSON_NAME() = default;
    ~PERSON_NAME() = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // An entry with neither flag is a last name.
    bool is_last_name() const { return !is_first_name && !is_nick_name; }

    KWEL_STRING text;
    int32_t name_group = 0; // the name list 0..39 it belongs to
    int32_t id = 0;         // 1-based position in the pool
    int16_t weight = 1;     // drawing weight
    uint8_t is_first_name = 0;
    uint8_t is_nick_name = 0;
    uint8_t is_excluded = 0; // never drawn by random naming

  private:
    void fill_empty_text();
};
