#pragma once
// The one reading of typed numbers for every settings row: the start of the text
// (blanks, a sign, decimal digits, and for decimal fields a point and an exponent), the
// same in every locale. A text without digits reads as 0. Money goes through the
// database's own reading, which takes "," and "$" and rounds decimal cents.
#include <cstdint>
#include <string>
#include <string_view>

class DATABASE;

// An integer or, with decimal set, a decimal number read from the start of the text.
double parse_setting_number(std::string_view text, bool decimal);
// A money text ("390,000", "$390000", "390000.00") as the stored amount, 0 to the
// largest 32-bit amount.
int32_t parse_setting_money(const DATABASE* game, const char* text);
// The same with its cents kept (a ticket price).
double parse_setting_money_value(const DATABASE* game, const char* text);
// A factor every amount is multiplied by, which must stay finite and above 0: a text
// without a number (empty, letters) or a 0 gives 1.0; a negative, infinite or
// unreadable number keeps the old factor.
double parse_setting_coefficient(std::string_view text, double old_value);
// A modifier or rate with three decimals, without the leading "0" of a value in [0, 1):
// 0.85 ".850", 1 "1.000", -0.5 "-0.500".
std::string format_setting_decimal(double value, int32_t precision);
