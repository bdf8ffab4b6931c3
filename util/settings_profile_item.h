#pragma once
// One numbered on/off setting of a settings profile: its owner's number, its caption
// (also the key word its owner knows it by) and its 16-bit value.
#include <cstdint>

#include "platform/kwel_string.h"

class SETTINGS_PROFILE_ITEM
{
  public:
    SETTINGS_PROFILE_ITEM(int32_t id, const char* name, uint16_t value)
        : id(id), name(name ? name : ""), value(value)
    {
    }

    int32_t get_id() const { return id; }
    // A copy of the name.
    KWEL_STRING get_name() const { return KWEL_STRING(name.c_str()); }
    const char* get_name_text() const { return name.c_str(); }
    uint16_t get_value() const { return value; }
    void set_value(uint16_t new_value) { value = new_value; }

  private:
    int32_t id;
    KWEL_STRING name;
    uint16_t value;
};
