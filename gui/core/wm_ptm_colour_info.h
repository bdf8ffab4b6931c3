#pragma once
// A named colour of the skin.
#include <cstdint>
#include <string>

#include "platform/data_device_client.h"
#include "platform/include/colour.h"

class DATA_DEVICE;

class WM_PTM_COLOUR_INFO final : public DATA_DEVICE_CLIENT
{
  public:
    // Stored form: counted name, the colour as 32 bits.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    const char* get_name() const { return name.empty() ? nullptr : name.c_str(); }
    void set_name(const char* text) { name.assign(text ? text : ""); }
    void clear();

    COLOUR colour = 0xFF000000u;

  private:
    std::string name;
};
