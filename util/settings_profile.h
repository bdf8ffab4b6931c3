#pragma once
// A small list of numbered settings kept in a text file, one setting per line: the id,
// a TAB, the value as a signed 16-bit number, a TAB and the name. The report sets keep
// one switch per report key in it, the SQL dump its options and table switches.
//
// Ids need not be unique; every look-up takes the first item of the id. The profile
// knows only the folder and file name its owner gives it and translates nothing.
// Main thread only.
#include <cstdint>

#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class SETTINGS_PROFILE_ITEM;

// The longest line a profile reads, line end excluded.
constexpr int32_t SETTINGS_PROFILE_LINE_LIMIT = 1024;

class SETTINGS_PROFILE
{
  public:
    // Folder $APP, no file name, no items.
    SETTINGS_PROFILE();
    // Deletes the items; never writes the file.
    ~SETTINGS_PROFILE();
    SETTINGS_PROFILE(const SETTINGS_PROFILE&) = delete;
    SETTINGS_PROFILE& operator=(const SETTINGS_PROFILE&) = delete;

    // Takes the folder and the file name; true when the file opens for reading there.
    // Reads nothing.
    bool set_file(const FOLDER& folder, const char* file_name);
    // Replaces every item by those of the file; false (and no items) when it cannot be
    // read.
    bool load();
    // Writes every item through a temporary file that replaces the old one only when
    // it was written whole; false (the old file kept) on any failure.
    bool save();

    // Appends an item with a copy of the name; no duplicate check.
    bool add_item(int32_t id, const char* name, uint16_t value);
    // The value of the first item of the id; 0 when there is none.
    uint16_t get_value(int32_t id) const;
    // Sets the first item of the id; false (nothing added) when there is none.
    bool set_value(int32_t id, uint16_t value);
    int32_t get_count() const { return items.count; }
    // The item at the position, or null outside the list; it stays the profile's.
    SETTINGS_PROFILE_ITEM* get_item(int32_t index) const;

    const FOLDER& get_folder() const { return folder; }
    const KWEL_STRING& get_file_name() const { return file_name; }

  private:
    void delete_items();
    SETTINGS_PROFILE_ITEM* find(int32_t id) const;
    // Adds the items of one line (complete groups of id, value and name).
    void read_line_items(char* line);

    FOLDER folder;
    KWEL_STRING file_name;
    PTRARRAY items{10};
};
