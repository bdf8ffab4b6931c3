#pragma once
// Reads a comma-separated line field by field, keeping its position between calls:
//     get_csv_token(line, field, true, size);           // first field
//     while (get_csv_token(nullptr, field, false, size)) // each further field
// Double quotes are dropped from the fields, but a quoted comma still separates. The
// line stays the caller's and must neither change nor go away while it is read. One
// line at a time, main thread only.
#include <cstdint>

// With first set, line becomes the current line and its first field is read (an
// empty line gives one empty field). With first clear, line is ignored; false when
// the current line is used up (or none was named), otherwise the next field is read.
// The field is copied into field (at most field_size - 1 characters; a longer field
// is cut, the rest skipped) and terminated; a null field or a field_size below 1
// skips the field without copying. True whenever a field was read or skipped.
bool get_csv_token(const char* line, char* field, bool first, int32_t field_size);

// Forgets the current line (tests, and readers that stop before the line's end and
// free it).
void reset_csv_token();
