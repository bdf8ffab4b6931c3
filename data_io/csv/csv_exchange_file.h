#pragma once
// The comma-separated exchange files: fields are written by RFC 4180 (a field that holds
// a comma, a double quote, a line break or a leading or trailing blank goes between
// double quotes, its quotes doubled) and read back the same way, so names with commas
// and quotes survive a round trip. Lines beginning with "/" are comments; the
// statistics and roster files carry them, every data row ends with a trailing comma.
#include <cstdint>
#include <string>
#include <vector>

class FOLDER;

// Appends the text as one field (no separator).
void append_csv_field(std::string& line, const char* text);
// Appends a whole number as one field.
void append_csv_number(std::string& line, int64_t value);

// One data row of a file as read: its fields and the line it began on (from 1).
struct CSV_ROW
{
    std::vector<std::string> fields;
    int32_t line = 0;
};

// Reads every data row of a file: a UTF-16 file by its byte-order mark, any other as
// UTF-8, whose characters up to 255 become the program's 8-bit text; comment lines
// skipped. False, with the problem in the form "CLASS::method - problem" (the caller's
// name in front), when the file does not open, a quoted field is not closed, or the
// file is beyond reason (more than max_rows rows or larger than 512 MB). Line ends LF,
// CR LF and CR are all taken; inside a quoted field they stay as they are.
bool read_csv_rows(const FOLDER& folder, const char* file_name, const char* caller, std::vector<CSV_ROW>* rows,
                   std::string* problem, int32_t max_rows = 5000000);

// Field readers of a row: a field past the end reads as empty. A number must be a plain
// decimal (a sign, digits, blanks around); otherwise the reader gives false and names
// the problem.
bool csv_field_is_empty(const CSV_ROW& row, int32_t column);
const std::string& csv_field(const CSV_ROW& row, int32_t column);
bool read_csv_integer(const CSV_ROW& row, int32_t column, int64_t low, int64_t high, int64_t* value,
                      std::string* problem);
bool read_csv_real(const CSV_ROW& row, int32_t column, double* value, std::string* problem);
