/*
 * Hands out unique time stamps, makes random texts, parses numbers and measures how often it is
 * called per second. These services do not depend on one another; the last stamp, the text buffer
 * and the rate counters live in module variables without a lock. Random texts draw from the
 * platform's global generator and so move its sequence on. The rate meter has no timer: a call
 * that brings a different second closes the previous one.
 */
#include "platform/small_services.h"

#include <climits>
#include <cstdlib>

#include "platform/clipboard.h"
#include "platform/keyboard_handler.h"
#include "platform/mouse_handler.h"
#include "platform/platform_clock.h"
#include "platform/random_generator.h"

namespace small_services_impl
{
time_t last_time_stamp = 0;
char random_text_buffer[RANDOM_TEXT_MAX_LENGTH + 1];

struct CALL_RATE_STATE
{
    // Keeps the first call from closing a second that was never counted, since current_second is
    // still 0 then.
    bool started = false;
    time_t current_second = 0;
    int32_t calls_this_second = 0;
    int32_t last_rate = 0;
    int64_t total = 0;
    int32_t seconds = 0;
    // With minimum 0 and no flag, no later rate could ever be lower.
    bool minimum_set = false;
    int32_t minimum = 0;
    int32_t maximum = 0;
};
CALL_RATE_STATE call_rate;

bool is_allowed_character(int c, int32_t flags)
{
    if (c >= 'a' && c <= 'z')
        return true;
    if (c >= 'A' && c <= 'Z')
        return (flags & RANDOM_TEXT_ALLOW_UPPER) != 0;
    if (c >= '0' && c <= '9')
        return (flags & RANDOM_TEXT_ALLOW_DIGITS) != 0;
    return false;
}

bool has_required_kinds(const char* text, int32_t flags)
{
    bool upper = false, digit = false;
    for (const char* p = text; *p; p++)
    {
        upper = upper || (*p >= 'A' && *p <= 'Z');
        digit = digit || (*p >= '0' && *p <= '9');
    }
    if ((flags & RANDOM_TEXT_REQUIRE_UPPER) && !upper)
        return false;
    if ((flags & RANDOM_TEXT_REQUIRE_DIGIT) && !digit)
        return false;
    return true;
}
}  // namespace small_services_impl

time_t get_unique_time_stamp()
{
    time_t now = get_wall_clock_seconds();
    // Three calls within second 100 give 100, 101 and 102. A clock set back does not lower the
    // stamps either.
    if (now <= small_services_impl::last_time_stamp)
        now = small_services_impl::last_time_stamp + 1;
    small_services_impl::last_time_stamp = now;
    return now;
}

void reset_unique_time_stamp()
{
    small_services_impl::last_time_stamp = 0;
}

time_t get_last_input_time()
{
    time_t key = get_last_key_time();
    time_t pointer = get_last_mouse_input_time();
    return key > pointer ? key : pointer;
}

const char* make_random_text(int32_t minimum, int32_t maximum, int32_t flags, char* buffer)
{
    // A minimum of 300 would make random_range(300, 257) answer 0, and an empty text can never
    // hold a required kind, so the loop below would not end.
    if (minimum <= 3 || maximum < minimum || minimum > RANDOM_TEXT_MAX_LENGTH)
        return nullptr;
    if ((flags & RANDOM_TEXT_REQUIRE_UPPER) && !(flags & RANDOM_TEXT_ALLOW_UPPER))
        return nullptr;
    if ((flags & RANDOM_TEXT_REQUIRE_DIGIT) && !(flags & RANDOM_TEXT_ALLOW_DIGITS))
        return nullptr;
    char* text = buffer ? buffer : small_services_impl::random_text_buffer;
    const int32_t longest = maximum < RANDOM_TEXT_MAX_LENGTH ? maximum : RANDOM_TEXT_MAX_LENGTH;
    // The upper bound of random_range is exclusive: limits 4 and 8 become random_range(4, 9),
    // which gives 4 to 8.
    const int32_t length = random_range(minimum, longest + 1);
    do
    {
        int32_t n = 0;
        while (n < length)
        {
            // Draws codes 32 to 126; a refused one leaves n alone and is drawn again. With lower
            // case only, 26 of 95 codes pass.
            int c = random_range(32, 127);
            if (small_services_impl::is_allowed_character(c, flags))
                text[n++] = static_cast<char>(c);
        }
        // The check below reads up to this NUL.
        text[n] = '\0';
    } while (!small_services_impl::has_required_kinds(text, flags));
    if (flags & RANDOM_TEXT_TO_CLIPBOARD)
        set_clipboard_text(text);
    return text;
}

double text_to_double(const char* text, double default_value)
{
    return text ? std::strtod(text, nullptr) : default_value;
}

// Text without a leading number gives 0, not the default.
uint32_t text_to_ulong(const char* text, uint32_t default_value)
{
    if (!text)
        return default_value;
    unsigned long value = std::strtoul(text, nullptr, 10);
    // Where unsigned long has 64 bits, 4294967296 is held at 4294967295 instead of wrapping to 0.
    return value > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(value);
}

int32_t text_to_long(const char* text, int32_t default_value)
{
    if (!text)
        return default_value;
    long value = std::strtol(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t get_call_rate_at(time_t now, int32_t* minimum, int32_t* maximum, int32_t* average)
{
    small_services_impl::CALL_RATE_STATE& s = small_services_impl::call_rate;
    // Seconds without a call are not counted: calls at 10 and then 15 close one second.
    if (s.started && now != s.current_second)
    {
        s.last_rate = s.calls_this_second;
        s.total += s.calls_this_second;
        s.seconds++;
        if (!s.minimum_set || s.last_rate < s.minimum)
        {
            s.minimum = s.last_rate;
            s.minimum_set = true;
        }
        if (s.last_rate > s.maximum)
            s.maximum = s.last_rate;
        // A slow second (a load, a dialog) would spoil the figures for good: start
        // again once the least rate drops below half the average.
        int64_t mean = s.total / s.seconds;
        // Rates 60, 60 and 20 have mean 46, and 20 * 2 = 40 is below it, so minimum and average
        // restart; maximum and last_rate stay.
        if (s.minimum * 2 < mean)
        {
            s.minimum_set = false;
            s.minimum = 0;
            s.total = 0;
            s.seconds = 0;
        }
        s.calls_this_second = 0;
    }
    s.started = true;
    s.current_second = now;
    // Counted after the closing step, so the call that opens a second belongs to it.
    s.calls_this_second++;
    if (minimum)
        *minimum = s.minimum_set ? s.minimum : 0;
    if (maximum)
        *maximum = s.maximum;
    if (average)
        *average = s.seconds > 0 ? static_cast<int32_t>(s.total / s.seconds) : 0;
    return s.last_rate;
}

int32_t get_call_rate(int32_t* minimum, int32_t* maximum, int32_t* average)
{
    return get_call_rate_at(time(nullptr), minimum, maximum, average);
}

void reset_call_rate()
{
    small_services_impl::call_rate = small_services_impl::CALL_RATE_STATE();
}
