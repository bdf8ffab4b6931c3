#pragma once
// A named integer of the skin (layout sizes and the like).
#include <cstdint>
#include <string>

#include "platform/data_device_client.h"

class DATA_DEVICE;

class WM_PTM_CONSTANT_INFO final : public DATA_DEVICE_CLIENT
{
  public:
    // Stored form: counted name, int32 value.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Null when not set.
    const char* get_name() const { return name.empty() ? nullptr : name.c_str(); }
    // Null empties the name.
    void set_name(const char* text) { name.assign(text ? text : ""); }
    void clear();

    int32_t value = 0;

  private:
    std::string name;
};
