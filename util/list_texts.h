#pragma once
// Small conversions between numbers or lists and text, shared by the importers, the
// report writers and the picture loaders.
#include <cstdint>

#include "platform/kwel_string.h"

class PTRARRAY;

// The number of a money text ("$45,000,000", "1,234.50") divided by the divisor,
// rounded with halves away from zero. The text itself loses every "$", "," and "/"
// and, here, every "." as well, so "1,234.56" reads as 123456. 0 for an empty text.
int32_t money_text_to_long(KWEL_STRING& text, double divisor);
// The same read as a real and divided exactly; the point stays ("1234.50").
double money_text_to_double(KWEL_STRING& text, double divisor);

// "-1,234,567".
KWEL_STRING long_to_string_with_commas(int32_t value);
// The decimal text with blanks in front up to the width; a longer text stays whole.
KWEL_STRING get_padded_number_string(int16_t value, int16_t width);

// Appends the pieces of the text between the first character of the delimiter to the
// array as new KWEL_STRINGs (the array's owner deletes them). A piece before each
// delimiter is appended even when empty; the piece after the last one only when not
// empty ("a,,b," gives "a", "" and "b"). The array is not emptied first.
void split_string(const char* text, const char* delimiter, PTRARRAY* pieces);

// The first four runs of digits in the text that are followed by another character
// ("hair_12_3.png" gives 12 and 3); outputs without a number are -1. An empty text
// leaves all four outputs unchanged. Null outputs are skipped.
void get_ids_from_string(const KWEL_STRING& text, int32_t* id1, int32_t* id2, int32_t* id3, int32_t* id4);
