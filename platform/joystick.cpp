#include "platform/joystick.h"

#include "platform/fatal_error.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace joystick_impl
{
int32_t joystick_handles[2] = {-1, -1};
std::string first_pattern = "/dev/js%d";
std::string second_pattern = "/dev/djs%d";

int open_numbered_device(const std::string& pattern, int index)
{
    char name[512];
    std::snprintf(name, sizeof name, pattern.c_str(), index);
    return ::open(name, O_RDONLY | O_NONBLOCK);
}

// Opens the state's joystick when it is not open yet; the handle or -1.
int32_t ensure_joystick_open(const JOYSTICK_STATE* state)
{
    if (state == nullptr || (state->joystick != 1 && state->joystick != 2))
        return -1;
    int32_t& handle = joystick_handles[state->joystick - 1];
    if (handle < 0)
    {
        handle = open_joystick_device(state->joystick);
        // The fatal path must close it too.
        if (handle >= 0)
            fatal_error_hooks().close_joysticks = close_joystick_devices;
    }
    return handle;
}
} // namespace joystick_impl

namespace js = joystick_impl;

int32_t open_joystick_device(int16_t number)
{
    if (number != 1 && number != 2)
        return -1;
    int found = 0;
    for (int index = 0;; ++index)
    {
        int fd = js::open_numbered_device(js::first_pattern, index);
        if (fd < 0)
            break;
        if (++found == number)
            return fd;
        ::close(fd);
    }
    // The count goes on with the second series of names.
    for (int index = 0;; ++index)
    {
        int fd = js::open_numbered_device(js::second_pattern, index);
        if (fd < 0)
            return -1;
        if (++found == number)
            return fd;
        ::close(fd);
    }
}

void apply_joystick_event(JOYSTICK_STATE* state, const uint8_t record[8])
{
    const int16_t value = static_cast<int16_t>(record[4] | (record[5] << 8));
    const uint8_t type = static_cast<uint8_t>(record[6] & ~0x80);
    const uint8_t number = record[7];
    if (type == 1)
    {
        if (number < 32)
        {
            uint32_t bits = static_cast<uint32_t>(state->buttons);
            uint32_t bit = 1u << number;
            bits = value != 0 ? (bits | bit) : (bits & ~bit);
            state->buttons = static_cast<int32_t>(bits);
        }
    }
    else if (type == 2)
    {
        if (number < 6)
            state->axes[number] = value;
    }
}

bool read_joystick(JOYSTICK_STATE* state)
{
    int32_t handle = js::ensure_joystick_open(state);
    if (handle < 0)
        return false;
    uint8_t record[8];
    while (::read(handle, record, sizeof record) == static_cast<ssize_t>(sizeof record))
        apply_joystick_event(state, record);
    state->flag = 0;
    return true;
}

bool get_joystick_info(JOYSTICK_STATE* state, JOYSTICK_INFO* info)
{
    int32_t handle = js::ensure_joystick_open(state);
    if (handle < 0 || info == nullptr)
        return false;
    unsigned char buttons = 0, axes = 0;
    if (::ioctl(handle, JSIOCGBUTTONS, &buttons) < 0)
        buttons = 0;
    if (::ioctl(handle, JSIOCGAXES, &axes) < 0)
        axes = 0;
    info->button_count = buttons;
    for (auto& range : info->axis_range)
    {
        range[0] = -32767;
        range[1] = 32767;
    }
    info->has_x_axis = axes > 1;
    info->has_y_axis = axes > 1;
    info->has_z_axis = axes > 2;
    info->has_rotation = axes > 2;
    info->reserved = 0;
    return true;
}

void close_joystick_devices()
{
    for (int32_t& handle : js::joystick_handles)
    {
        if (handle >= 0)
            ::close(handle);
        handle = -1;
    }
}

void set_joystick_device_patterns(const char* first, const char* second)
{
    close_joystick_devices();
    js::first_pattern = first ? first : "/dev/js%d";
    js::second_pattern = second ? second : "/dev/djs%d";
}
