#include "platform/platform_status.h"

#include <cstdio>
#include <cstring>

namespace platform_status_impl
{
struct STATUS_TEXT
{
    int32_t code;
    const char* message;
};

// The messages that carry "%s" get the argument in its place; the others are shown as
// they stand (one of them holds a plain "%", so none is ever used as a format).
constexpr STATUS_TEXT status_texts[] = {
    {0, "No Error"},
    {256, "Warning: The requested entry was not found in the config file (%s)."},
    {257, "Warning: Found end of config file before it was expected, this may indicate a corrupt file."},
    {4096, "Error: Colour darkening percentage was over 100% or less than -100% which makes no sense."},
    {4097, "Error: A blank or invalid ID arg was requested from the config file."},
    {4098, "Error: Error trying to open the config file %s."},
    {4099, "Error: Trying to read entire config file without supplying a callback function."},
    {4100,
     "Error: Unable to allocate dynamic memory for config file reader. Make sure that you have enough free "
     "memory by closing other running applications."},
    {4101, "Error: Unable to open the package file %s in append mode."},
    {4102, "Error: Unable to open the package file %s in write mode"},
    {4103, "Error: Unable to read from file %s."},
    {4104, "Error: Unable to write to file %s."},
    {4105, "Error: %s does not appear to be a package file."},
    {4106, "Error: %s has unsupported package version."},
    {4107, "Error: Unable to allocate dynamic memory for package system. Make sure that you have enough free "
           "memory by closing other running applications."},
    {4108, "Error: Can not open file %s as it was not found."},
    {4109, "Error: Package file did not open correctly."},
    {4110, "Error: Unable to open file %s for packing."},
    {4111, "Error: Unable to create file %s."},
    {4112, "Error: File %s not found in package."},
};

int16_t g_status_code = 0;
char g_status_text[1024] = {};
char g_message_buffer[2048] = {};
} // namespace platform_status_impl

void set_last_status(int16_t code, const char* text)
{
    using namespace platform_status_impl;
    g_status_code = code;
    // Pixel routines report success for every pixel: an empty text must cost nothing.
    if (text == nullptr || text[0] == '\0')
        g_status_text[0] = '\0';
    else
        std::snprintf(g_status_text, sizeof(g_status_text), "%s", text);
}

int16_t get_last_status_code()
{
    return platform_status_impl::g_status_code;
}

const char* get_status_message(int32_t code, const char* argument)
{
    using namespace platform_status_impl;
    const char* message = "Unknown Error Code";
    for (const STATUS_TEXT& row : status_texts)
        if (row.code == code)
        {
            message = row.message;
            break;
        }
    const char* slot = std::strstr(message, "%s");
    if (slot == nullptr)
        return message;
    std::snprintf(g_message_buffer, sizeof(g_message_buffer), "%.*s%s%s", static_cast<int>(slot - message),
                  message, argument ? argument : "", slot + 2);
    return g_message_buffer;
}

const char* get_last_status_message()
{
    using namespace platform_status_impl;
    return get_status_message(g_status_code, g_status_text);
}

void reset_last_status()
{
    using namespace platform_status_impl;
    g_status_code = 0;
    g_status_text[0] = '\0';
}
