/*
 * Cuts one field out of a delimited line by counting delimiters from the line's start, and can
 * turn its text into a number. The numeric readers all go through get_csv_field and answer zero
 * when it fails, so their callers cannot tell an absent field from a stored 0. Each numeric reader
 * keeps one static text, which the next call of the same reader overwrites.
 */
#include "util/csv_fields.h"

#include "platform/kwel_string.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace csv_fields_impl
{
// Position of the delimiter text at or after start, or -1.
int32_t find_delimiter(const char* line, int32_t length, int32_t start, const char* delimiter)
{
    // start may equal length: after the final delimiter the search begins at the terminator and
    // finds nothing.
    if (start < 0 || start > length)
        return -1;
    const char* hit = std::strstr(line + start, delimiter);
    return hit != nullptr ? static_cast<int32_t>(hit - line) : -1;
}

int32_t read_long(const KWEL_STRING& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // Where long has 64 bits these tests do the clamping; where it has 32, strtol already stops at
    // the same limits.
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// One text per typed reader, kept for the life of the program so that reading a
// field reuses its buffer instead of allocating.
KWEL_STRING& double_field()
{
    static KWEL_STRING field;
    return field;
}

KWEL_STRING& long_field()
{
    static KWEL_STRING field;
    return field;
}

KWEL_STRING& short_field()
{
    static KWEL_STRING field;
    return field;
}
} // namespace csv_fields_impl

bool get_csv_field(int32_t n, const KWEL_STRING& line, KWEL_STRING& field, const char* delimiter)
{
    // Emptied before the line is read, so field and line must be different objects.
    field.assign("");
    const char* text = line.get_text();
    if (text == nullptr || delimiter == nullptr || delimiter[0] == '\0' || n < 0)
        return false;
    const int32_t length = line.length();

    // With "a,b,c,", delimiter "," and n = 1 the loop leaves p at 2; next is then 3, e is 2, and
    // the single character "b" is copied.
    int32_t p = 0;
    for (int32_t i = 0; i < n; ++i)
    {
        const int32_t hit = csv_fields_impl::find_delimiter(text, length, p, delimiter);
        if (hit < 0)
            return false;
        p = hit + 1;
    }
    const int32_t next = csv_fields_impl::find_delimiter(text, length, p, delimiter);
    if (next < 0)
        return false;
    int32_t e = next - 1;
    // Only a delimiter at position 0 ends here; a later empty field gives e = p - 1 and fails the
    // e < s test below.
    if (e < 0)
        return false;
    int32_t s = p;
    if (text[p] == '"')
        s = p + 1;
    if (text[e] == '"')
        e = e - 1;
    // An empty field, or one that is a lone double quote.
    if (e < s || s >= length)
        return false;

    const int32_t count = e - s + 1;
    if (!field.reserve(count + 1))
        return false;
    char* buffer = field.get_buffer();
    std::memcpy(buffer, text + s, static_cast<size_t>(count));
    buffer[count] = '\0';
    return true;
}

double get_csv_field_double(int32_t n, const KWEL_STRING& line, const char* delimiter)
{
    KWEL_STRING& field = csv_fields_impl::double_field();
    if (!get_csv_field(n, line, field, delimiter))
        return 0.0;
    return std::strtod(field.c_str(), nullptr);
}

int32_t get_csv_field_long(int32_t n, const KWEL_STRING& line, const char* delimiter)
{
    KWEL_STRING& field = csv_fields_impl::long_field();
    if (!get_csv_field(n, line, field, delimiter))
        return 0;
    return csv_fields_impl::read_long(field);
}

// Values above 32767 wrap: "40000" is returned as -25536.
int16_t get_csv_field_short(int32_t n, const KWEL_STRING& line, const char* delimiter)
{
    KWEL_STRING& field = csv_fields_impl::short_field();
    if (!get_csv_field(n, line, field, delimiter))
        return 0;
    // The low 16 bits, as a 16-bit destination would keep them.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(csv_fields_impl::read_long(field)) & 0xFFFF));
}
