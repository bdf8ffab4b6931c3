#pragma once
// Settings files: plain text of keys and values, one key line followed by one value
// line (written as "key\n\tvalue\n"), with "#" comment lines and empty lines. Leading
// blanks and tabs of both lines are skipped, before a comment's "#" too; keys hold at
// most 79 characters and values 255 (longer ones are cut). Keys are compared exactly.
// A file that ends between a key and its value did not read whole: the first rewrite
// keeps its bytes aside as "<name>.unreadable".
//
// A CONFIG_FILE is the folder that holds the file plus the file's name. It either reads
// the file on every request (comments kept when it writes) or keeps every entry in
// memory, sorted by key for bisection, and rewrites the whole file after each change.
// Every operation takes the folder that holds the file explicitly; callers normally
// pass the CONFIG_FILE itself.
//
// A request that fails answers false and leaves the platform's last status (see
// platform/platform_status.h) telling why; every request clears it first. Writes never
// leave a half-written file in place of a good one.
//
// Main thread only.
#include <cstdint>

#include "platform/folder.h"
#include "platform/ptrarray.h"

class TEXT_FILE;

// Longest key and value, in bytes of the internal text form.
constexpr int32_t CONFIG_KEY_LIMIT = 79;
constexpr int32_t CONFIG_VALUE_LIMIT = 255;

struct CONFIG_ENTRY
{
    int16_t order = 0; // position among the entries of the file, from 0
    char key[CONFIG_KEY_LIMIT + 1] = {};
    char value[CONFIG_VALUE_LIMIT + 1] = {};
};

// Called for each entry by CONFIG_FILE::for_each_entry.
typedef void (*CONFIG_ENTRY_CALLBACK)(const char* key, const char* value, intptr_t user_data);

class CONFIG_FILE : public FOLDER
{
  public:
    // At $APP, file "settings", not cached.
    CONFIG_FILE();
    // Positioned by the path expression, with init(file_name, cached).
    CONFIG_FILE(const char* expression, const char* file_name, bool cached);
    ~CONFIG_FILE() override;
    CONFIG_FILE(const CONFIG_FILE&) = delete;
    CONFIG_FILE& operator=(const CONFIG_FILE&) = delete;

    // Sets the file name ("settings" for null) and the cached mode, and forgets the
    // cache. The folder is positioned by the caller.
    void init(const char* file_name, bool cached);
    // The file can be opened for reading.
    bool exists(const FOLDER& folder) const;
    // Copies the key's value into value (CONFIG_VALUE_LIMIT + 1 bytes). False for a
    // missing key (status 256), a null or empty key (4097) or a file that cannot be
    // opened (4098).
    bool get_value(const FOLDER& folder, const char* key, char* value);
    // The value read as "%ld" (or hexadecimal "%lX"). True whenever the key was found,
    // also when the value holds no number; out is then unchanged.
    bool get_number(const FOLDER& folder, const char* key, int32_t* out, bool hex);
    // Stores the key with the value (null stores an empty value) and writes the file.
    // A null or empty key is status 4097; a key or value holding a line end is refused
    // (4097), since it would change the file's other entries.
    bool set_value(const FOLDER& folder, const char* key, const char* value);
    bool set_number(const FOLDER& folder, const char* key, int32_t value, bool hex);
    // get_number into the low 16 or 8 bits of out; false (out untouched) for a missing
    // key. The forms without a folder read the file in this config file's own folder.
    bool get_short(const FOLDER& folder, const char* key, int16_t* out, bool hex);
    bool get_short(const char* key, int16_t* out, bool hex) { return get_short(*this, key, out, hex); }
    bool get_byte(const FOLDER& folder, const char* key, uint8_t* out, bool hex);
    bool get_byte(const char* key, uint8_t* out, bool hex) { return get_byte(*this, key, out, hex); }
    // set_number of the value's low 8 bits, in this config file's own folder.
    bool set_byte(const char* key, uint8_t value, bool hex) { return set_number(*this, key, value, hex); }
    // Reads every entry into the cache. A missing file is an error only when
    // report_missing is set (status 4098); otherwise the cache stays empty.
    bool load_all(const FOLDER& folder, bool report_missing);
    // Rewrites the whole file from the cache, in file order, without comments.
    bool save_all(const FOLDER& folder);
    // Calls the callback for every entry: in key order from the cache when cached
    // (loaded first when empty), else in file order. No callback: status 4099.
    void for_each_entry(const FOLDER& folder, CONFIG_ENTRY_CALLBACK callback, intptr_t user_data);

    // Reads the next entry of an open file. Skipped comment and empty lines are copied
    // to copy (when given). False at the end of the file (status 257 when it ends
    // between a key and its value).
    static bool read_entry(TEXT_FILE* file, TEXT_FILE* copy, CONFIG_ENTRY* entry);

    const char* get_file_name() const { return file_name; }
    bool is_cached() const { return cached; }
    // The cached entries (sorted by key), for inspection.
    const PTRARRAY& get_cache() const { return cache; }

  private:
    bool set_value_uncached(const FOLDER& folder, const char* key, const char* value);
    bool set_value_cached(const FOLDER& folder, const char* key, const char* value);
    int32_t find_cached(const char* key) const;

    char file_name[256] = {};
    PTRARRAY cache;
    // The cache came from a file that read whole (or from no file): false when it
    // ended between a key and its value, and the next save_all keeps its bytes aside
    // as "<name>.unreadable".
    bool read_whole = true;
    bool cached = false;
};
