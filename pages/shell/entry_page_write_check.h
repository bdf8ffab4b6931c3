#pragma once
// The steps of the start screen's write check that touch the file system or ask the
// user; tests put faults and answers in their place. A null step is the real one.
#include <cstdint>

class FOLDER;

struct WRITE_CHECK_SERVICES
{
    // True when a new file could be made (and removed) in the folder.
    bool (*probe)(const FOLDER& folder) = nullptr;
    // The modal question (msgbox): 2 for Yes.
    int (*ask)(const char* title, const char* text, int type, const char* detail) = nullptr;
    // Copies the source folder's files and folders into the target, keeping existing files.
    bool (*copy)(const FOLDER& source, const FOLDER& target) = nullptr;
};
extern WRITE_CHECK_SERVICES write_check_services;
void reset_write_check_services();
