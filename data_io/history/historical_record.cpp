/*
 * Turns the front of a record's text field into a number, stopping at the first character that
 * does not fit, so 12abc gives 12 and an empty field gives 0.
 */
#include "data_io/history/historical_record.h"

#include <cstdlib>
#include <string>

int32_t parse_leading_long(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        value = value * 10 + (text[i] - '0');
        // Past the 32-bit range the count only saturates; keep the sum small.
        if (value > INT32_MAX)
            value = static_cast<int64_t>(INT32_MAX) + 1;
    }
    // A saturated count stands one past INT32_MAX, so negating it lands exactly on INT32_MIN.
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t HISTORICAL_RECORD::field_long(int32_t k) const
{
    return parse_leading_long(field(k));
}

double HISTORICAL_RECORD::field_double(int32_t k) const
{
    // The copy is needed because strtod reads up to a terminating null, which a string_view does
    // not promise.
    const std::string text(field(k));
    return std::strtod(text.c_str(), nullptr);
}
