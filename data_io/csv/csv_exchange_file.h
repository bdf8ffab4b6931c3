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

// Reads the data rows of a file one at a time, the way read_csv_rows reads them all:
// beside the file's own bytes it holds one row, whatever the number of rows, so an
// import checks each row as it comes and refuses a bad one before the next is read.
// Fields are decoded one by one (a UTF-16 file by its byte-order mark, any other as
// UTF-8); the separators are plain ASCII, which no multi-byte character contains.
class CSV_ROW_READER
{
  public:
    // Reads the file's bytes. False, with the problem in the form "CLASS::method -
    // problem" (caller in front), when it does not open or is larger than 512 MB.
    bool open(const FOLDER& folder, const char* file_name, const char* caller, std::string* problem,
              int32_t max_rows = 5000000);
    // The next data row into row (its fields replaced). False at the end of the file
    // (problem left empty) or when the file is bad there (problem set: a quoted field not
    // closed, more than max_rows rows).
    bool next(CSV_ROW* row, std::string* problem);
    // Back to the first row: the same bytes give the same rows again.
    void rewind();
    // Rows read since the start or the last rewind.
    int32_t get_rows_read() const { return rows_read; }

  private:
    uint16_t unit(size_t i) const;
    void finish_field(CSV_ROW* row);

    std::string bytes;
    std::string caller;
    std::string file_name;
    bool utf16 = false;
    bool little_endian = false;
    size_t first = 0; // first unit after the byte-order mark
    size_t count = 0; // units in the file
    size_t at = 0;
    int32_t line = 1;
    int32_t rows_read = 0;
    int32_t max_rows = 0;
    std::string field_bytes;
    std::vector<uint16_t> field_units;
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
