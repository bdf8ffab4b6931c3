#pragma once
// A small file replaced as a whole: written under a temporary name beside it, flushed to
// the disk, and renamed over the old one only when every write, the flush and the close
// succeeded. A failure at any step removes the temporary and leaves the old file as it
// was, so a settings file is never left half written.
#include <cstdint>

class DATA_FILE;
class FOLDER;
class TEXT_FILE;

// The steps of a replacement, each of which a test can make fail.
enum REPLACING_FILE_STEP : int32_t
{
    REPLACING_FILE_OPEN = 0, // creating the temporary
    REPLACING_FILE_WRITE,    // the data written into it
    REPLACING_FILE_RENAME,   // putting it in place of the old file
};
// Answers true to make the step fail for the file of that name.
typedef bool (*REPLACING_FILE_FAULT)(REPLACING_FILE_STEP step, const char* name);
// Installs the fault hook (null: no faults); answers the one before.
REPLACING_FILE_FAULT install_replacing_file_fault(REPLACING_FILE_FAULT fault);

// Opens the temporary of name in folder for writing (8-bit text); null on failure.
TEXT_FILE* begin_replacing_text_file(const FOLDER& folder, const char* name);
// Closes the temporary and, when it was written whole, renames it over name. Always
// closes and clears the file; on any failure the temporary is removed and the answer is
// false. A null file answers false.
bool finish_replacing_text_file(const FOLDER& folder, const char* name, TEXT_FILE*& file);

// The same for a data file with a byte-order marker (no gzip).
DATA_FILE* begin_replacing_data_file(const FOLDER& folder, const char* name);
bool finish_replacing_data_file(const FOLDER& folder, const char* name, DATA_FILE*& file);
