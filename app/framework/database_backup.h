#pragma once
// Backup and restore of a game folder. A backup copies the open game's folder (without
// the report folders the game can write again) into its own folder under the backup
// root, wholly or only what changed since the last backup; a restore puts a backup back
// over a game folder. Both run under the shared progress box and end with a box that
// tells how many files were seen and copied. The copy walk and its counters are
// APP_FRAMEWORK::copy_folder_tree and APP_FRAMEWORK::copy_database_folder_for_backup.
//
// Safety: the walk follows no symbolic link (links are left out, on both sides); copied
// files get mode 0600 and created folders 0700. A restore builds the new game folder
// aside (a staging folder beside the target) and swaps it in only once it is whole, so
// a restore that fails leaves the game folder exactly as it was.
//
// Main thread only. The walk keeps the window alive: at least every
// BACKUP_POLL_INTERVAL_MS it shows the current folder on the progress box (which
// repaints it) and polls the platform.
#include <cstdint>

class FOLDER;

// Longest pause between two polls of the walk, in milliseconds.
constexpr uint32_t BACKUP_POLL_INTERVAL_MS = 50;

// Copies the open game into its backup folder: every file when full, else only the new
// and changed ones. Seconds: how long the result box stays (-1 until closed). False
// without an open game or when no backup folder could be opened; true once the copy
// ran, also when it failed part-way (the error box tells).
bool make_backup_of_database(bool full, int32_t seconds);
// Puts the backup back over the game folder: every file of the backup replaces the
// game's, files the backup lacks stay. The open game, when it lives in that folder, is
// closed first without saving. False (the game folder untouched) when anything failed.
bool restore_database_from_backup(const FOLDER& backup_folder, const FOLDER& game_folder);

// The backup folder: path_backups of the "paths" file (missing levels created), else
// $MYUSERDATA/backups (created, 0700). A configured path that does not open is reported
// with failure_text and the path as detail, and the default is used. False when no
// folder could be opened.
bool open_backup_root_folder(FOLDER& root, const char* failure_text);

// What the walk calls to keep the window alive, with the progress text it shows.
typedef void (*BACKUP_POLL_HOOK)(const char* message);
// Installs a poll (null restores the program's: the progress box's message, then a
// platform poll); answers the one installed before. Tests and benchmarks count calls.
BACKUP_POLL_HOOK install_backup_poll_hook(BACKUP_POLL_HOOK hook);
// The program's poll.
void poll_during_backup(const char* message);
