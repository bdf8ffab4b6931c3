#pragma once
// Pages written with the report site's templates and frame that are not part of the
// site: the page the in-game browser shows for a file that does not exist, the page that
// stands in for a report too big for it, and the status page of an online league's
// automatic run. Main thread only.
#include "platform/kwel_string.h"

class FOLDER;

// Writes file_not_found.html into the folder (the help variant with help set), naming
// the file that was looked for and where; answers "file_not_found.html".
KWEL_STRING make_file_not_found_page(const char* folder_path, const char* file_name, const FOLDER& folder,
                                     bool help);
// Writes the short page under file_name that links to "toolong_" + file_name in the
// same folder; always true.
bool make_page_too_big_page(const FOLDER& folder, const char* file_name);
// Writes online_league_status.html into the import_export folder with the run's log,
// its line ends shown as breaks; answers "online_league_status.html".
KWEL_STRING make_online_league_status_page(const char* log_text);
