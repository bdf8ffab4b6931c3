#pragma once
// A season block prints a few rates on each of its many split rows: their text is made
// here from the number's exact binary value with integer arithmetic, digit for digit as
// double_to_string_1, _2 and _3 (and their _no_lead_zero forms) print it, without the
// general formatter's machinery.
#include <cstdint>

constexpr int32_t RATE_TEXT_SIZE = 32;

// The text of x with 1 to 3 decimals in buffer (RATE_TEXT_SIZE characters), or of the
// number formatter for what the integer path does not take (a negative number, a
// non-number, one of a billion or more); no_lead_zero drops the "0" before the point of
// a number that prints as less than one.
const char* get_rate_text(double x, int32_t decimals, bool no_lead_zero, char* buffer);
// The same text, always in buffer; answers its length, so a page sets it without
// measuring it again.
int32_t write_rate_text(double x, int32_t decimals, bool no_lead_zero, char* buffer);
