#pragma once
// The program's data archives: building data_archive.tar.gz from a file list (a
// maker's tool), and installing a new archive over the user's data at start-up.
//
// An archive is installed only from the program's own installation folder
// ($MYBASEDATA/install). It is unpacked into a staging folder beside the user's data,
// checked against the file count it carries, and only then moved into place;
// patch_installed is written only after every file arrived, so a partial install is
// tried again at the next start.
#include <cstdint>

class KWEL_STRING;

// Text of the last failed update, for the start screen.
extern KWEL_STRING data_update_message;

// Results of check_for_data_files_update besides a file count.
constexpr int32_t DATA_UPDATE_NOTHING = -2;
constexpr int32_t DATA_UPDATE_FAILED = -1;

// Builds the PC and then the Mac archive from "complete_data_files_list.txt" (complete)
// or "patch_data_files_list.txt" in data/install of the program folder's parent. The
// number of files put into the Mac archive, or -1 after a failure (error box).
int32_t create_data_files_list(bool complete);
// Whether $MYCUSTDATA has a "database" sub-folder (logged).
bool is_user_data_installed();
// -2 when there is nothing to install, -1 when the update failed (text in
// data_update_message), otherwise the number of files installed.
int32_t check_for_data_files_update();

// Empties data_update_message (tests).
void reset_data_archive_state();
