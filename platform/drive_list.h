#pragma once
// The places a user can browse, as a short list of drives: 0 the home folder ("Home"),
// 1 the temporary folder ("Temp"), 2 the whole file system ("File System"), then every
// mounted file system of a known type from /proc/mounts. Built afresh on every call.
#include <cstdint>

class FOLDER;

// Drive kinds of get_drive_list_entry_kind.
enum DRIVE_KIND : int16_t
{
    DRIVE_KIND_NONE = 0,
    DRIVE_KIND_OPTICAL = 1,
    DRIVE_KIND_FLOPPY = 2,
    DRIVE_KIND_NETWORK = 3,
    DRIVE_KIND_LINUX = 4, // also the three fixed entries
    DRIVE_KIND_SYSV_XFS = 5,
    DRIVE_KIND_HFS = 6,
    DRIVE_KIND_HPFS = 7,
    DRIVE_KIND_FAT = 8,
    DRIVE_KIND_NTFS = 9,
};

// 3 plus the number of qualifying mount points.
int16_t get_drive_list_count();
// "Home", "Temp", "File System", or the mount point path (static buffer); null when
// there is no such entry.
const char* get_drive_list_entry_name(int16_t index);
// Sets the folder to the entry's path; false when there is no such entry.
bool get_drive_list_entry_path(FOLDER* folder, int16_t index);
// The entry that holds the folder; for a mount point the folder is moved to the mount
// point itself.
int16_t get_drive_list_index(FOLDER* folder);
int16_t get_drive_list_entry_kind(int16_t index);

// The table of mounted file systems read instead of /proc/mounts; null restores it
// (tests).
void set_drive_list_mounts_file(const char* path);
