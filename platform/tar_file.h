#pragma once
// TAR_FILE: reads and writes tar archives (512-byte blocks, ustar headers, octal
// numbers). Add-on packages, online-league files and the program's data archives travel
// as tar files, usually gzip-compressed; compression is a separate step on the whole
// archive file (platform/gzip_file.h).
//
// Unpacking treats an archive as outside input: every entry stays inside the target
// folder. Entries with a ".." component or an absolute name, and link, device and fifo
// entries are refused with an error; a truncated entry is an error too.
//
// Main thread only. tar_get_folder_part answers in a shared static buffer.
#include <cstdint>

#include "platform/folder.h"
#include "platform/kwel_string.h"

class DATA_FILE;

constexpr int32_t TAR_BLOCK_SIZE = 512;
// Longest entry name the header's name field holds.
constexpr int32_t TAR_NAME_SIZE = 100;

// Results of TAR_FILE::unpack_file.
enum TAR_UNPACK_RESULT : int
{
    TAR_UNPACK_NOTHING = 0,    // nothing written (end of the archive, or no folders made)
    TAR_UNPACK_FOLDER = 1,     // a folder entry
    TAR_UNPACK_EMPTY_FILE = 2, // an empty file was written
    TAR_UNPACK_FILE = 3,       // a file was written
    TAR_UNPACK_ERROR = 4,      // error, text in last_error
};

class TAR_FILE
{
  public:
    // Folder $APP, empty names and error, no file, sizes 0.
    TAR_FILE();
    // Releases the strings and the folder; an archive still open is closed.
    ~TAR_FILE();
    TAR_FILE(const TAR_FILE&) = delete;
    TAR_FILE& operator=(const TAR_FILE&) = delete;

    // Keeps the name and a copy of the folder and opens the archive for reading. A
    // compressed archive is expanded with ungzip_file first, by the caller.
    bool open(const char* name, const FOLDER* folder);
    // Keeps the name and folder and creates the archive. When that fails and a file of
    // the name exists, the file is deleted and the creation tried once more. True
    // exactly when the archive is open afterwards.
    bool create_archive(const char* name, const FOLDER* folder);
    // Closes the archive when open; false when bytes written did not reach the file.
    bool close();
    bool is_open() const { return file != nullptr; }

    // Appends one file of the source folder, stored as path + "/" + file name (the file
    // name alone for an empty path). False when no archive is open, the source does not
    // open, the name does not fit the 100-byte name field, or a read or write fails.
    bool add_file(const char* file_name, const char* path, const FOLDER* source_folder);
    // Writes the two zero end blocks; false when no archive is open or a write fails.
    bool write_end_blocks();

    // Reads the next entry header; false at the end of the archive or when the read
    // fails.
    bool read_header();
    // Writes out the current entry below the target folder (TAR_UNPACK_RESULT).
    int unpack_file(const FOLDER* target);
    // Unpacks every entry; true when no error text was produced.
    bool unpack_all(const FOLDER* target);
    // Files written by the last unpack_all.
    int32_t get_file_count() const { return files_unpacked; }

    const char* get_entry_name() const { return entry_name; }
    int32_t get_entry_size() const { return entry_size; }
    // Type byte of the current header ('0' or 0 a file, '5' a folder, others refused).
    char get_entry_type() const { return entry_type; }
    // Whether the current header declared more than a 32-bit size holds.
    bool is_entry_too_large() const { return entry_too_large; }
    const KWEL_STRING& get_archive_name() const { return archive_name; }

    // Error text of the last unpacking; empty when it succeeded.
    KWEL_STRING last_error;

  private:
    bool skip_entry_data();
    bool write_zeros(int32_t count);

    FOLDER folder;
    KWEL_STRING archive_name;
    DATA_FILE* file = nullptr;
    uint8_t block[TAR_BLOCK_SIZE];
    char entry_name[TAR_NAME_SIZE + 1];
    int32_t entry_size = 0;
    int32_t files_unpacked = 0;
    // Type byte of the current header ('0', '5', ...), kept before the size bytes are
    // cleared; and whether the size field held more than fits a 32-bit size.
    char entry_type = '0';
    bool entry_too_large = false;
};

// Moves the folder down a relative path, component by component (created when create
// is set). A leading "/" is skipped; ".." goes to the parent but never above the folder
// it started at. Every step is tried; false when any failed.
bool make_tar_path(FOLDER* folder, const char* path, bool create);

// Whether the named file opens for reading in the folder.
bool tar_file_exists(const char* name, const FOLDER* folder);
// The part after the last slash or backslash (empty when the path ends with one).
const char* tar_get_file_name_part(const char* path);
// The part before the last slash or backslash (without a final separator; empty when
// there is none). Shared static buffer.
const char* tar_get_folder_part(const char* path);
// The modification time of the named file (seconds since 1970), 0 when not found.
int32_t tar_get_file_time(const char* name, const FOLDER* folder);
// Prints a formatted line to standard output, adds a newline and flushes.
void tar_debug_print(const char* format, ...) __attribute__((format(printf, 1, 2)));
