#pragma once
// File and folder helpers of the application built on FOLDER and its file operations:
// copying folder trees, renaming sets of files, cycling through or picking among files
// with a prefix, splitting paths, opening links, installing the report site's fixed
// files, importing pictures with team colours in their names, and the free text of a
// player's history file.
//
// Recursive copies never follow symbolic links: links inside the source are left out.
// Main thread only; split_path passes the folder text through a shared buffer.
#include <cstdint>

class FOLDER;
class KWEL_STRING;

// The report site's fixed images, in the order copy_report_images installs them.
constexpr int32_t REPORT_IMAGE_COUNT = 13;
extern const char* const REPORT_IMAGE_FILES[REPORT_IMAGE_COUNT];
extern const char* const SORTTABLE_SCRIPT_FILE; // "sorttable.js"

// Copies every file and sub-folder of source into target, recursively (hidden entries
// and links left out). Copied files get mode 0700. With overwrite false a file the
// target already holds is kept. An empty source folder copies successfully; an
// unreadable one, or a failed copy, answers false (what was copied so far stays).
// Unless quiet, each run of files shows "Copying folder '...'..." on the progress bar.
bool copy_folder(const FOLDER& source, const FOLDER& target, bool quiet, bool overwrite);
// In the name of every plain file that ends with part (case ignored) replaces the first
// occurrence of part (case counts) by replacement. Files whose names occur in keep are
// left alone; an existing file of the new name is replaced only with overwrite.
void rename_matching_files(FOLDER& folder, const char* part, const char* replacement, const KWEL_STRING& keep,
                           bool overwrite);
// Among the files ending with suffix and beginning with prefix (case ignored), the one
// after current in sorted order (wrapping; the first when current is empty or not
// found). Lower case; empty when none matches or the prefix is empty. Lowers prefix
// and current in place.
KWEL_STRING get_next_file_name(const FOLDER& folder, KWEL_STRING& prefix, const KWEL_STRING& suffix,
                               KWEL_STRING& current);
// One of those files chosen at random, in its listed case; empty when none. Lowers the
// prefix in place.
KWEL_STRING get_random_file_name(const FOLDER& folder, KWEL_STRING& prefix, const KWEL_STRING& suffix);
// The folder part (moved along from the folder's position), the file name and the
// extension (after the last "." of the whole path) of a path. Null outputs are skipped.
// Always true.
bool split_path(const KWEL_STRING& path, FOLDER* folder, KWEL_STRING* name, KWEL_STRING* extension);
// Normalises the link in place (backslashes to "/", in "file:" links every ":" from the
// sixth character on to "/") and opens it in the desktop browser.
void open_link(KWEL_STRING& link);
// Install the report site's fixed images and its table-sorting script; with overwrite
// false files the target holds are kept. Failures are ignored.
void copy_report_images(const FOLDER& source, const FOLDER& target, bool overwrite);
void copy_sorttable_js(const FOLDER& source, const FOLDER& target, bool overwrite);
// Copies a PNG, or converts a JPEG, into the PNG target, then reads up to three colours
// from the source name ("cap_255000000_0000FF.jpg"); null outputs are skipped but
// counted. False with an error box when the picture cannot be imported.
bool import_picture_file(const FOLDER& source, const char* source_name, const FOLDER& target,
                         const char* target_name, uint32_t* first_colour, uint32_t* second_colour,
                         uint32_t* third_colour);
// The whole content of the player's history file in the open game; nothing without a
// game or when the file cannot be written.
void save_player_history_text(int32_t player_id, const KWEL_STRING& text);
// The player's history file as one text, each line's first TAB a blank, each line
// ended by "\n"; empty when there is none.
KWEL_STRING load_player_history_text(int32_t player_id);
