#include "util/text_scrambler.h"

#include <cstdio>
#include <cstdlib>

#include "platform/app_hooks.h"
#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"
#include "util/app_config_hooks.h"

namespace text_scrambler_impl
{
constexpr int32_t MAX_SCRAMBLED_SOURCE = 85;  // 85 groups of three fill 255 characters
constexpr int32_t MAX_UNSCRAMBLED = 255;
constexpr const char* MANAGER_FIXED_KEY_DEFAULT = "DugoutLock";
constexpr const char* WORLD_FIXED_KEY_DEFAULT = "PinstripeKey";

TEMP_STRING_RING& module_ring()
{
    static TEMP_STRING_RING ring;
    return ring;
}

uint8_t get_key_byte(const char* key)
{
    uint32_t sum = 0;
    for (const char* p = key; *p; p++)
        sum += static_cast<uint8_t>(*p);
    return static_cast<uint8_t>(sum & 0xFF);
}

char* take_buffer(TEMP_STRING_RING* ring)
{
    return (ring ? ring : &module_ring())->get_buffer(TEMP_STRING_RING_SMALL_SIZE);
}

KWEL_STRING read_key_setting(const char* setting, const char* default_value)
{
    KWEL_STRING value;
    if (!app_config_hooks().read_app_config_string(setting, value) || value.length() == 0)
        value.assign(default_value);
    return value;
}
}  // namespace text_scrambler_impl

char* TEXT_SCRAMBLER::get_encrypted_string(const char* source, const char* key, TEMP_STRING_RING* ring)
{
    char* buffer = text_scrambler_impl::take_buffer(ring);
    if (!source)
    {
        error_msgbox("UTILITY_FUNCTIONS::get_encrypted_string - invalid source string");
        return buffer;
    }
    if (!key)
    {
        error_msgbox("UTILITY_FUNCTIONS::get_encrypted_string - invalid key string");
        return buffer;
    }
    static constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
    const uint8_t k = text_scrambler_impl::get_key_byte(key);
    char* out = buffer;
    for (int32_t i = 0; source[i] && i < text_scrambler_impl::MAX_SCRAMBLED_SOURCE; i++)
    {
        const uint8_t mixed = static_cast<uint8_t>(k ^ static_cast<uint8_t>(source[i]));
        *out++ = HEX_DIGITS[mixed >> 4];
        *out++ = HEX_DIGITS[mixed & 0x0F];
        *out++ = ' ';
    }
    *out = '\0';
    return buffer;
}

char* TEXT_SCRAMBLER::get_decrypted_string(const char* scrambled, const char* key, TEMP_STRING_RING* ring)
{
    char* buffer = text_scrambler_impl::take_buffer(ring);
    if (!scrambled)
    {
        error_msgbox("UTILITY_FUNCTIONS::get_decrypted_string - invalid source string");
        return buffer;
    }
    if (!key)
    {
        error_msgbox("UTILITY_FUNCTIONS::get_decrypted_string - invalid key string");
        return buffer;
    }
    const uint8_t k = text_scrambler_impl::get_key_byte(key);
    size_t length = 0;
    while (scrambled[length])
        length++;
    int32_t produced = 0;
    // Group i starts at character 3i; strtoul skips leading blanks like "%lX" and
    // stops at the terminator, so a last group without its blank is read safely.
    for (size_t position = 0; position < length && produced < text_scrambler_impl::MAX_UNSCRAMBLED; position += 3)
    {
        unsigned long value = std::strtoul(scrambled + position, nullptr, 16);
        buffer[produced++] = static_cast<char>(static_cast<uint8_t>(k ^ static_cast<uint8_t>(value & 0xFF)));
        if (position + 3 >= length)
            break;
    }
    buffer[produced] = '\0';
    return buffer;
}

KWEL_STRING get_manager_fixed_key()
{
    return text_scrambler_impl::read_key_setting(MANAGER_FIXED_KEY_SETTING, text_scrambler_impl::MANAGER_FIXED_KEY_DEFAULT);
}

KWEL_STRING get_world_fixed_key()
{
    return text_scrambler_impl::read_key_setting(WORLD_FIXED_KEY_SETTING, text_scrambler_impl::WORLD_FIXED_KEY_DEFAULT);
}
