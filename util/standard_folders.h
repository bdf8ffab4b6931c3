#pragma once
// The standard folders every file chooser offers as places to jump to, the program's
// ball-cap and jersey folders, and the deletion of a folder with all it holds.
//
// Main thread only; the table is process-wide state with a reset for tests.
#include <cstdint>

#include "platform/folder.h"

constexpr int32_t STANDARD_FOLDER_MAX = 11;
constexpr int32_t STANDARD_FOLDER_CAPTION_SIZE = 256;

struct STANDARD_FOLDER
{
    FOLDER folder;                                   // $APP until filled
    char caption[STANDARD_FOLDER_CAPTION_SIZE] = {}; // up to 255 characters
    bool is_standard = false;
    bool separator_before = false; // a separator line goes before the entry
};

// The table and the number of entries in use (8, or 11 while a game is open).
extern STANDARD_FOLDER standard_folders[STANDARD_FOLDER_MAX];
extern int16_t standard_folder_count;

// The program's picture folders ($MYCUSTDATA/ballcaps and $MYCUSTDATA/jerseys).
extern FOLDER program_ballcaps_folder;
extern FOLDER program_jerseys_folder;

// Sets the program's picture folders, creating them when missing; false when either
// could not be made (they then stay at $MYCUSTDATA). Start-up calls it once the path
// variables are registered.
bool init_program_picture_folders();
// Fills the table for the game open at this moment. Every dialog that opens a file
// chooser calls it first.
void init_standard_folders();
// Every entry back to $APP with an empty caption and no flags, count 0, the picture
// folders at $APP (tests).
void reset_standard_folders();

// Deletes the named sub-folder of parent with all its files and sub-folders. Symbolic
// links are removed as links, never followed. True when the folder is gone or did not
// exist; false after a failure (error box), leaving the rest in place. parent is left
// where it was. Unless quiet a progress bar titled "Deleting" is shown (the caller
// closes it).
bool delete_folder(FOLDER& parent, const char* name, bool quiet);
