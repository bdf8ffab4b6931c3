#pragma once

// The value of one hexadecimal digit, -1 for any other character: colour texts,
// escaped addresses and request targets all read their digits through this.
inline int hex_digit_value(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
