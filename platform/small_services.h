#pragma once
// Small services of the platform: a strictly increasing time stamp, the time of the
// last user input, a random text maker, number parsers with defaults and a
// calls-per-second meter. The HTTP date text is in platform/http_date.h, the time of
// the last key press in platform/keyboard_handler.h. Main thread only.
#include <cstdint>
#include <ctime>

// The current calendar second, raised to the last answer + 1 when it is not greater,
// so that successive calls always differ.
time_t get_unique_time_stamp();
// Tests: forget the last answer.
void reset_unique_time_stamp();

// The later of the last key press and the last pointer input (calendar seconds).
time_t get_last_input_time();

// Flags of make_random_text.
enum : int32_t
{
    RANDOM_TEXT_ALLOW_UPPER = 0x01,
    RANDOM_TEXT_REQUIRE_UPPER = 0x02,  // needs RANDOM_TEXT_ALLOW_UPPER
    RANDOM_TEXT_ALLOW_DIGITS = 0x04,
    RANDOM_TEXT_REQUIRE_DIGIT = 0x08,  // needs RANDOM_TEXT_ALLOW_DIGITS
    RANDOM_TEXT_TO_CLIPBOARD = 0x10,
};
constexpr int32_t RANDOM_TEXT_MAX_LENGTH = 256;

// A text of letters (lower case always; upper case and digits as the flags allow)
// whose length is drawn from minimum to min(maximum, 256) with the platform's
// generator, drawn again until every required kind is present. Null when the minimum
// is 3 or less, the maximum is below the minimum, or a required kind is not allowed.
// The buffer must hold min(maximum, 256) characters and a NUL; without one the text
// goes into a module buffer that the next call overwrites.
const char* make_random_text(int32_t minimum, int32_t maximum, int32_t flags, char* buffer);

// strtod, strtoul (base 10) and strtol (base 10) of the text, or the default for an
// absent text.
double text_to_double(const char* text, double default_value);
uint32_t text_to_ulong(const char* text, uint32_t default_value);
int32_t text_to_long(const char* text, int32_t default_value);

// Counts one call; answers the number of calls in the last whole second, and gives
// the least and most per second and the average over the seconds counted (0 while
// unknown). Any output may be null.
int32_t get_call_rate(int32_t* minimum, int32_t* maximum, int32_t* average);
// The same with the wall-clock second given (tests).
int32_t get_call_rate_at(time_t now, int32_t* minimum, int32_t* maximum, int32_t* average);
// Tests: start counting afresh.
void reset_call_rate();
