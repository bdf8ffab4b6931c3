#pragma once
// The two joystick devices of the input state, read from the Linux joystick
// interface (8-byte event records).
#include <cstdint>

struct JOYSTICK_STATE
{
    int32_t buttons = 0;      // bit n set while button n is held
    int32_t axes[6] = {};     // axes 0 to 5
    int16_t flag = 0;         // cleared by every read
    int16_t joystick = 1;     // 1 or 2, set by the caller
};

struct JOYSTICK_INFO
{
    int16_t button_count = 0;
    int32_t axis_range[6][2] = {};  // always (-32767, 32767)
    uint8_t has_x_axis = 0;
    uint8_t has_y_axis = 0;
    uint8_t has_z_axis = 0;
    uint8_t has_rotation = 0;
    uint8_t reserved = 0;
};

// Opens joystick 1 or 2: the n-th device of "/dev/js%d" that opens, continuing the
// count with "/dev/djs%d"; -1 when there is none.
int32_t open_joystick_device(int16_t number);
// Opens the state's joystick when needed and applies every pending event; false when
// the number is not 1 or 2 or the device cannot be opened.
bool read_joystick(JOYSTICK_STATE* state);
bool get_joystick_info(JOYSTICK_STATE* state, JOYSTICK_INFO* info);
// Closes each open joystick device (shutdown and emergency exit).
void close_joystick_devices();

// Applies one 8-byte joystick event record to the state (time, int16 value, byte
// type, byte number; the initial-state bit 0x80 of the type is ignored).
void apply_joystick_event(JOYSTICK_STATE* state, const uint8_t record[8]);
// Tests: the device name patterns (default "/dev/js%d" and "/dev/djs%d").
void set_joystick_device_patterns(const char* first, const char* second);
