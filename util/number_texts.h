#pragma once
// Cheap number texts. Pages and reports turn numbers into text many times per frame,
// so the formatters write into ten small buffers handed out in turn and return the
// buffer: no allocation, nothing to free. A result is borrowed: it stays unchanged
// until ten further rotating calls have been made anywhere in the program, so one
// expression may use up to ten of them at once. Main thread only.
#include <cstdint>

class KWEL_STRING;
class TEMP_STRING_RING;

constexpr int32_t NUMBER_BUFFER_COUNT = 10;
constexpr int32_t NUMBER_BUFFER_SIZE = 20;  // 19 characters and the terminator
constexpr int32_t TEXT_WORK_BUFFER_SIZE = 4096;

// Shared scratch buffer of TEXT_WORK_BUFFER_SIZE bytes for assembling one line of
// text before handing it on. Never null.
extern char* text_work_buffer;

// Start-up and shutdown of the number buffers. The buffers live in static storage,
// so a formatter called before create or after free still writes into valid memory;
// create empties every buffer and the work buffer, free empties them again.
void create_number_buffers();
void free_number_buffers();
// For tests: every buffer empty, the index back to -1 (the next call uses buffer 0)
// and the temporary-string counter back to 0.
void reset_number_buffers();

// Advances the shared index (wrapping after the last buffer) and stores it, for
// formatters that write into the buffer themselves.
void next_number_buffer_index(int32_t* index_out);
// The number buffer of that index (wrapped into 0..9).
char* get_number_buffer(int32_t index);

// Bytes write_long_text may need: the sign, ten digits and the terminator.
constexpr int32_t LONG_TEXT_SIZE = 12;
// The text long_to_string gives for n, written at buffer (LONG_TEXT_SIZE bytes) with its
// terminator; answers the terminator's address, so the caller knows the length.
char* write_long_text(char* buffer, int32_t n);

// Rotating formatters. Texts longer than 19 characters are cut to 19.
const char* long_to_string(int32_t n);
const char* ulong_to_string(uint32_t n);
const char* short_to_string(int16_t n);
const char* ushort_to_string(uint16_t n);
const char* char_to_string(int8_t n);
const char* uchar_to_string(uint8_t n);
const char* double_to_string_no_decimals(double x);
const char* double_to_string_1(double x);
const char* double_to_string_2(double x);
const char* double_to_string_3(double x);
const char* double_to_string_4(double x);
// For 0 <= x < 1 the "0" before the point is dropped (0.3 gives ".300", the form of
// batting averages); a value that rounds up to 1 keeps "1.000", and negative values
// and values of 1 and more keep their full text.
const char* double_to_string_1_no_lead_zero(double x);
const char* double_to_string_2_no_lead_zero(double x);
const char* double_to_string_3_no_lead_zero(double x);
const char* double_to_string_4_no_lead_zero(double x);
// "1st", "2nd", "3rd", "4th"; numbers ending in 11, 12 and 13 take "th" ("111th").
const char* long_to_ordinal_string(int32_t n);

// One of ten reusable strings set to the decimal text of n; stays unchanged until
// ten further calls of this function.
KWEL_STRING& long_to_temp_string(int32_t n);

// A new string: x with that many decimals; the "0" before the point is dropped
// unless precision is 2 (0.3 with 3 gives ".300", 0.5 with 2 gives "0.50").
KWEL_STRING get_double_string(double x, int32_t precision);

// The leading decimal number of the text (blanks and a sign allowed, stops at the
// first non-digit); 0 for no text. Values beyond 32 bits are held at the limits.
int32_t string_to_long(const KWEL_STRING& s);
// True when the text is not empty and every character is a hexadecimal digit.
bool is_hex_string(const char* s);
// True when the text is not empty and every character is a decimal digit.
bool is_number_string(const char* s);

// The English ordinal of n in a 256-byte buffer of the ring (a null ring takes this
// module's own): "1st", "2nd", "3rd", "4th", "11th", "111th". For 0 it reports
// "UTILITY_FUNCTIONS::get_order_string - invalid order" and gives the empty buffer.
// These two are the UTILITY_FUNCTIONS members of the same names.
char* get_order_string(int32_t n, TEMP_STRING_RING* ring);
// The English word of n from 0 to 99 ("zero", "forty-five"); above 99 it reports
// "UTILITY_FUNCTIONS::get_number_string - invalid number" and gives the empty buffer.
char* get_number_string(uint32_t n, TEMP_STRING_RING* ring);
// The suffix long_to_ordinal_string puts after n's digits ("st", "nd", "rd", "th"), for
// a writer that puts the digits in itself.
const char* get_ordinal_suffix(int32_t n);
