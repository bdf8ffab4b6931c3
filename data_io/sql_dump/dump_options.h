#pragma once
// The four statement options of every dump. The application fills them from its
// settings (the sqldump_* keys start-up reads); the dump itself never reads settings.
#include <string>

struct DUMP_OPTIONS
{
    bool create_structure = true;          // CREATE TABLE (CSV: the header line)
    bool drop_table = false;               // DROP TABLE first (SQL forms)
    bool include_field_names = false;      // INSERT names its columns (SQL forms)
    char delimiter = ',';                  // CSV field delimiter
    // A pass of the simulated day: every problem goes into the result alone and the
    // caller reports them as one line; no box is shown.
    bool automatic = false;

    // The delimiter from a settings text: trimmed of white space, it must be exactly one
    // character that cannot be confused with a quoted field or a line end; anything else
    // gives ",".
    void set_delimiter(const char* text);
};
