#pragma once
// Reading the text databases of $MYCUSTDATA/database: whole files as lists of lines,
// comma fields, decimal numbers, and the one error box a file's broken lines earn.
//
// A line longer than its reader's limit is broken, not cut into pieces read as lines
// of their own: half a name or half an injury record read as a whole one is worse than
// none. Readers skip broken lines, keep everything else, and name the first broken line
// in the error box.
#include <cstdint>
#include <string>
#include <vector>

class FOLDER;

struct TEXT_DATABASE_LINE
{
    std::string text;      // in the program's internal text form, no line end
    int32_t number = 0;    // 1-based line number in the file
    bool too_long = false; // longer than the reader's limit; text holds its first piece
};

// Positions folder at $MYCUSTDATA/database, creating the database folder when create is
// set; false when it is missing (and not created).
bool enter_text_database_folder(FOLDER* folder, bool create);

// Whether the file exists in the folder.
bool text_database_file_exists(const FOLDER& folder, const char* file_name);

// Reads every line of the file into lines (emptied first). max_line_length is the
// longest line the reader takes, in bytes of the internal form. False when the file
// cannot be opened.
bool read_text_database_lines(const FOLDER& folder, const char* file_name, int32_t max_line_length,
                              std::vector<TEXT_DATABASE_LINE>* lines);

// Splits a line at every comma (commas inside an escape run of the internal form are
// characters, not separators). With drop_quotes every double quote is removed and the
// first TAB of each field goes (the rules of the table files); an empty line gives one
// empty field.
std::vector<std::string> split_text_database_fields(const std::string& line, bool drop_quotes);

// A decimal number: leading blanks skipped, an optional sign, digits up to the first
// other character, held at the 32-bit limits. 0 when there are no digits; has_digits
// (may be null) tells the two apart.
int32_t read_text_database_number(const char* text, bool* has_digits = nullptr);

// Collects a file's broken lines and reports them in one error box:
// "DATABASE::<method> - <file> line <n>: <problem>", with the number of further broken
// lines when there are more.
class TEXT_DATABASE_PROBLEMS
{
  public:
    TEXT_DATABASE_PROBLEMS(const char* method, const char* file_name);
    void note(int32_t line_number, const char* problem);
    // Shows the error box when a line was noted; answers whether one was.
    bool report() const;
    int32_t get_count() const { return count; }

  private:
    const char* method;
    const char* file_name;
    int32_t first_line = 0;
    std::string first_problem;
    int32_t count = 0;
};
