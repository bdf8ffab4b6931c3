#include "reports/person/season_rate_text.h"

#include <cmath>
#include <cstring>

#include "util/number_texts.h"

namespace season_rate_text_impl
{
const char* get_formatter_text(double x, int32_t decimals, bool no_lead_zero)
{
    switch (decimals)
    {
    case 1:
        return no_lead_zero ? double_to_string_1_no_lead_zero(x) : double_to_string_1(x);
    case 2:
        return no_lead_zero ? double_to_string_2_no_lead_zero(x) : double_to_string_2(x);
    default:
        return no_lead_zero ? double_to_string_3_no_lead_zero(x) : double_to_string_3(x);
    }
}

// x scaled by 10^decimals and rounded to the nearest whole number, a tie to the even one:
// x is mantissa * 2^-shift, so the scaled value's whole part and remainder come exactly
// from a 128-bit product.
uint64_t get_scaled_units(double x, uint32_t scale)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const int32_t exponent = static_cast<int32_t>((bits >> 52) & 0x7ff);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    int32_t shift = 1074; // subnormal numbers
    if (exponent != 0)
    {
        mantissa |= uint64_t{1} << 52;
        shift = 1075 - exponent;
    }
    // Below a billion the shift is at least 22; past 127 the product (under 2^63) is less
    // than half a unit.
    if (shift > 127)
        return 0;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * scale;
    const unsigned __int128 one = static_cast<unsigned __int128>(1) << shift;
    uint64_t units = static_cast<uint64_t>(scaled >> shift);
    const unsigned __int128 rest = scaled & (one - 1);
    const unsigned __int128 half = one >> 1;
    if (rest > half || (rest == half && (units & 1) != 0))
        ++units;
    return units;
}
// Below a billion a text has at most nine digits, the point and three decimals.
constexpr size_t KEPT_TEXT_SIZE = 16;
static_assert(KEPT_TEXT_SIZE <= RATE_TEXT_SIZE);
struct KEPT_RATE_TEXT
{
    uint64_t bits = 0;
    uint8_t form = 0;
    int8_t length = 0; // 0: nothing kept
    char text[KEPT_TEXT_SIZE] = {};
};
constexpr int32_t KEPT_RATE_BITS = 9;
thread_local KEPT_RATE_TEXT kept_rate_texts[size_t{1} << KEPT_RATE_BITS];

int32_t write_scaled_text(double x, int32_t decimals, bool no_lead_zero, char* buffer);
} // namespace season_rate_text_impl

int32_t write_rate_text(double x, int32_t decimals, bool no_lead_zero, char* buffer)
{
    using namespace season_rate_text_impl;
    if (decimals < 1 || decimals > 3 || !(x >= 0.0) || std::signbit(x) || !(x < 1e9))
    {
        // The formatter's texts end within its 20-byte buffers, well inside this one.
        const char* text = get_formatter_text(x, decimals, no_lead_zero);
        const auto length = static_cast<int32_t>(std::strlen(text));
        std::memcpy(buffer, text, static_cast<size_t>(length) + 1);
        return length;
    }
    // The rows of a site's pages print the same few rates (.250, .333, 4.50) again and
    // again: the texts made last are kept by the number's bits and form, a text being a
    // function of nothing else.
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const auto form = static_cast<uint8_t>(decimals * 2 + (no_lead_zero ? 1 : 0));
    KEPT_RATE_TEXT& kept = kept_rate_texts[((bits ^ form) * 0x9e3779b97f4a7c15ULL) >> (64 - KEPT_RATE_BITS)];
    if (kept.length > 0 && kept.bits == bits && kept.form == form)
    {
        std::memcpy(buffer, kept.text, sizeof kept.text);
        return kept.length;
    }
    const int32_t length = write_scaled_text(x, decimals, no_lead_zero, buffer);
    kept.bits = bits;
    kept.form = form;
    kept.length = static_cast<int8_t>(length);
    std::memcpy(kept.text, buffer, sizeof kept.text);
    return length;
}

namespace season_rate_text_impl
{
int32_t write_scaled_text(double x, int32_t decimals, bool no_lead_zero, char* buffer)
{
    static constexpr uint32_t scales[] = {1, 10, 100, 1000};
    const uint64_t units = get_scaled_units(x, scales[decimals]);
    uint64_t whole = units / scales[decimals];
    uint64_t fraction = units % scales[decimals];
    char digits[24];
    int32_t count = 0;
    for (int32_t i = 0; i < decimals; ++i)
    {
        digits[count++] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    digits[count++] = '.';
    // Only a text that still reads "0." loses its zero; 0.9996 reads "1.000".
    if (whole != 0 || !no_lead_zero)
        do
        {
            digits[count++] = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
    const int32_t length = count;
    char* out = buffer;
    while (count > 0)
        *out++ = digits[--count];
    *out = '\0';
    return length;
}
} // namespace season_rate_text_impl

const char* get_rate_text(double x, int32_t decimals, bool no_lead_zero, char* buffer)
{
    write_rate_text(x, decimals, no_lead_zero, buffer);
    return buffer;
}
