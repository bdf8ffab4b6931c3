#include "util/list_texts.h"

#include "platform/ptrarray.h"
#include "util/number_texts.h"

#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace list_texts_impl
{
void remove_every(KWEL_STRING& text, char c)
{
    char* buffer = text.get_buffer();
    if (buffer == nullptr)
        return;
    char* out = buffer;
    for (const char* in = buffer; *in; ++in)
        if (*in != c)
            *out++ = *in;
    *out = '\0';
}

// Money texts are cleaned in the caller's own string: the importers rely on seeing
// the bare number afterwards.
void strip_money_marks(KWEL_STRING& text, bool strip_point)
{
    remove_every(text, '$');
    remove_every(text, ',');
    remove_every(text, '/');
    if (strip_point)
        remove_every(text, '.');
}

// A quotient held to the 32-bit range, so that a zero divisor or an overlong text
// cannot produce an undefined conversion.
int32_t round_half_away_to_long(long double q)
{
    if (std::isnan(q))
        return 0;
    if (q > 0)
        q += 0.5L;
    else if (q < 0)
        q -= 0.5L;
    if (q >= static_cast<long double>(INT32_MAX))
        return INT32_MAX;
    if (q <= static_cast<long double>(INT32_MIN))
        return INT32_MIN;
    return static_cast<int32_t>(q);
}

int32_t digits_to_long(const char* start, const char* end)
{
    int64_t value = 0;
    for (const char* p = start; p < end; ++p)
    {
        value = value * 10 + (*p - '0');
        if (value > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<int32_t>(value);
}
} // namespace list_texts_impl

int32_t money_text_to_long(KWEL_STRING& text, double divisor)
{
    if (text.length() == 0)
        return 0;
    list_texts_impl::strip_money_marks(text, true);
    // Read as a 32-bit number: an overlong text holds at the limit before dividing.
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        value = INT32_MAX;
    else if (value < INT32_MIN)
        value = INT32_MIN;
    return list_texts_impl::round_half_away_to_long(static_cast<long double>(value) / divisor);
}

double money_text_to_double(KWEL_STRING& text, double divisor)
{
    if (text.length() == 0)
        return 0.0;
    list_texts_impl::strip_money_marks(text, false);
    const double value = std::strtod(text.c_str(), nullptr);
    return static_cast<double>(static_cast<long double>(value) / divisor);
}

KWEL_STRING long_to_string_with_commas(int32_t value)
{
    const char* digits = long_to_string(value);
    char out[NUMBER_BUFFER_SIZE + 4];
    int32_t o = 0;
    if (*digits == '-')
        out[o++] = *digits++;
    const int32_t count = static_cast<int32_t>(std::strlen(digits));
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t left = count - i;
        if (i > 0 && left % 3 == 0)
            out[o++] = ',';
        out[o++] = digits[i];
    }
    out[o] = '\0';
    return KWEL_STRING(out);
}

KWEL_STRING get_padded_number_string(int16_t value, int16_t width)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%hd", value);
    const int32_t length = static_cast<int32_t>(std::strlen(digits));
    KWEL_STRING result;
    const int32_t blanks = width > length ? width - length : 0;
    if (!result.reserve(blanks + length + 1))
        return KWEL_STRING(digits);
    char* buffer = result.get_buffer();
    std::memset(buffer, ' ', static_cast<size_t>(blanks));
    std::memcpy(buffer + blanks, digits, static_cast<size_t>(length) + 1);
    return result;
}

void split_string(const char* text, const char* delimiter, PTRARRAY* pieces)
{
    if (text == nullptr || pieces == nullptr)
        return;
    const char separator = delimiter != nullptr ? delimiter[0] : '\0';
    const char* start = text;
    for (const char* p = text;; ++p)
    {
        const bool at_end = *p == '\0';
        if (!at_end && (separator == '\0' || *p != separator))
            continue;
        // The piece before a delimiter always counts; the one at the end only when
        // it holds something.
        if (!at_end || p > start)
        {
            KWEL_STRING* piece = new (std::nothrow) KWEL_STRING;
            if (piece == nullptr)
                return;
            piece->reserve(static_cast<int32_t>(p - start) + 1);
            char* buffer = piece->get_buffer();
            if (buffer != nullptr)
            {
                std::memcpy(buffer, start, static_cast<size_t>(p - start));
                buffer[p - start] = '\0';
            }
            else
                piece->assign("");
            if (!pieces->add(piece))
                delete piece;
        }
        if (at_end)
            return;
        start = p + 1;
    }
}

void get_ids_from_string(const KWEL_STRING& text, int32_t* id1, int32_t* id2, int32_t* id3, int32_t* id4)
{
    const char* p = text.get_text();
    if (p == nullptr || p[0] == '\0')
        return;
    int32_t* outputs[4] = {id1, id2, id3, id4};
    for (int32_t* out : outputs)
        if (out != nullptr)
            *out = -1;
    int32_t found = 0;
    const char* run = nullptr;
    for (; *p && found < 4; ++p)
    {
        const bool digit = *p >= '0' && *p <= '9';
        if (digit && run == nullptr)
            run = p;
        else if (!digit && run != nullptr)
        {
            // A run counts only once a non-digit follows it: the callers' texts end
            // in a file extension.
            if (outputs[found] != nullptr)
                *outputs[found] = list_texts_impl::digits_to_long(run, p);
            ++found;
            run = nullptr;
        }
    }
}
