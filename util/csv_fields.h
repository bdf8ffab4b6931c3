#pragma once
// Positional reading of delimited lines: field n is the text between the n-th and the
// (n+1)-th delimiter, with one pair of enclosing double quotes removed. Every field,
// the last one too, must be followed by the delimiter: callers append it to each line
// before asking for fields ("a,b,c" is passed as "a,b,c,"). Delimiters inside quotes,
// doubled quotes and line breaks inside fields are not handled.
#include <cstdint>

class KWEL_STRING;

// Copies field n (from 0) into field; false, with field empty, when there is no such
// field, it is empty, n is negative or the delimiter is null or empty.
bool get_csv_field(int32_t n, const KWEL_STRING& line, KWEL_STRING& field, const char* delimiter);
// Field n read as a real; 0.0 when absent.
double get_csv_field_double(int32_t n, const KWEL_STRING& line, const char* delimiter);
// Field n read as a base-10 integer (blanks and a sign allowed, stops at the first
// other character, held at the 32-bit limits); 0 when absent.
int32_t get_csv_field_long(int32_t n, const KWEL_STRING& line, const char* delimiter);
// As get_csv_field_long, the low 16 bits of the number ("70000" gives 4464).
int16_t get_csv_field_short(int32_t n, const KWEL_STRING& line, const char* delimiter);
