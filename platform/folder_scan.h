#pragma once
// Listings of a FOLDER: an open scan over its sorted entry names, the entry records of
// the growable entry arrays, and the texts that file choosers show for an entry.
#include <cstdint>

class FOLDER;

// What the status of one entry tells.
struct FILE_INFO
{
    bool is_folder = false;   // a folder (a link to a folder counts as one)
    bool hidden = false;      // the name begins with "."
    bool is_link = false;     // the entry itself is a symbolic link
    uint16_t permissions = 0; // owner's read, write and execute bits (mode & 0700)
    int32_t size = 0;         // bytes
    int32_t modified = 0;     // seconds since 1970-01-01 UTC
};

// One entry returned by FOLDER_SCAN::get_next_entry.
struct FOLDER_SCAN_ENTRY
{
    const FOLDER* folder = nullptr; // the listed folder
    const char* name = nullptr;     // valid until the scan is destroyed
    FILE_INFO info;
};

// Element of the entry arrays of FOLDER::get_entry_list (one block, freed with
// free_entry_list).
struct FOLDER_ENTRY
{
    char folder_path[2048];
    char name[256];
    bool is_folder;
    bool hidden;
    bool read_only; // the owner's write bit is not set
    int32_t size;
    int32_t modified;
    bool is_link; // the entry itself is a symbolic link
};

// How a scan compares an entry's name with its filter.
enum FOLDER_MATCH : int32_t
{
    FOLDER_MATCH_END = 0,             // ends with, case counts (file extensions)
    FOLDER_MATCH_END_NO_CASE = 1,     // ends with, case ignored
    FOLDER_MATCH_BEGIN = 2,           // begins with, case counts
    FOLDER_MATCH_BEGIN_NO_CASE = 3,   // begins with, case ignored
    FOLDER_MATCH_CONTAIN = 4,         // contains, case counts
    FOLDER_MATCH_CONTAIN_NO_CASE = 5, // contains, case ignored
    FOLDER_MATCH_EQUAL = 6,           // equals, case counts
    FOLDER_MATCH_EQUAL_NO_CASE = 7,   // equals, case ignored
};

// An open listing, made by FOLDER::begin_scan.
class FOLDER_SCAN
{
  public:
    // The next entry that passes; false at the end.
    bool get_next_entry(FOLDER_SCAN_ENTRY* entry);
    // Frees the names and the scan itself.
    void destroy();

  private:
    friend class FOLDER;
    FOLDER_SCAN() = default;
    ~FOLDER_SCAN();
    FOLDER_SCAN(const FOLDER_SCAN&) = delete;
    FOLDER_SCAN& operator=(const FOLDER_SCAN&) = delete;

    char** entries = nullptr; // sorted names, owned
    int32_t count = 0;
    int32_t index = 0; // the next name to examine
    bool show_hidden = false;
    char filter[259] = {}; // empty: no filter
    int32_t match = 0;
    const FOLDER* folder = nullptr; // not owned
    bool filter_folders = false;    // false: every folder passes the filter
    int descriptor = -1;            // the folder, opened at the first entry; -2 when it could not be
};

// Frees an entry array and sets the pointer to null.
void free_entry_list(FOLDER_ENTRY** entries);
// The modification time in ctime's form without its newline; empty when it cannot be
// converted. Shared buffer.
const char* get_file_time_text(const FILE_INFO& info);
// "512.0 b", "1.5 k", "2.0 M", "1.0 G". Shared buffer.
const char* format_byte_size(const FILE_INFO& info);
